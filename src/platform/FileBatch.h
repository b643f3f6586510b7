#pragma once

#include "platform/BatchJournal.h"
#include "platform/Error.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace korv {

// Files that are replaced together or not at all. Each file is first written whole to a
// temporary file beside it, in the same folder, and every write, flush, sync and close is checked;
// only commit() renames the temporaries over the files they stand for, keeping each old file
// under a name of its own until every file is in place. Until then no file of the batch is
// touched, and a batch that ends without commit, or whose commit fails, removes its temporaries
// and leaves every file as it was.
//
// A batch given a journal (BatchJournal) also survives being cut short: by a crash or a power
// cut at any moment, or by a fault that lasts, so that not even the old files can be put back.
// The next RecoverFileBatch() of that journal then finishes or undoes it, and removes every file
// the batch left.
class FileBatch {
public:
    explicit FileBatch(const QString& journal = {});
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // Writes the bytes that `fileName` is to hold. Throws Error(cannotCreate) when this user may
    // not replace the file that is there (one without the right to write it, a folder, a device)
    // or when no file can be made in its folder, and an Error naming the file when the bytes
    // cannot all be written (a full disk), or naming the journal when it cannot be written.
    void add(const QString& fileName, const QByteArray& bytes, const QString& cannotCreate);
    // Puts every file in place. When one cannot be put in place, every file already replaced gets
    // its old contents back, a file that was not there goes again, and an Error names the file;
    // UnfinishedBatch when the old files could not all be put back.
    void commit();

private:
    struct Staged : JournalEntry {
        bool inPlace = false;
        bool oldSetAside = false;
    };
    void record(const JournalEntry& entry, const QString& cannotCreate);
    bool putInPlace(Staged& file);
    bool putBack(Staged& file);
    [[noreturn]] void undo(std::vector<Staged>::iterator failed);
    void discardKeptOld();

    std::optional<BatchJournal> journal;
    std::vector<Staged> staged;
    bool leftForRecovery = false;
};

// A batch that could neither put its files in place nor put the old ones back. Its journal holds
// what the next recovery needs.
class UnfinishedBatch : public Error {
public:
    using Error::Error;
};

// What the recovery of a batch did to the files it replaces.
enum class BatchRecovery {
    Nothing,  // no batch was cut short between its first and its last rename
    Finished, // every file now holds what the batch wrote
    Undone,   // every file is back as it was before the batch
};

// Finishes or undoes the batch that `journal` records, when one was cut short, and removes the
// temporary files and old copies it left. Throws Error naming a file that cannot be put in place
// or back; the journal then stays for the next recovery.
BatchRecovery RecoverFileBatch(const QString& journal);

// The journal beside `fileName` for a batch that stands for it: its name followed by ".gravacao",
// cut where the folder's limit on names requires.
QString JournalBeside(const QString& fileName);

// The message of a file whose bytes could not all be written.
QString WriteFailureMessage(const QString& fileName);

// The steps a batch takes for each file, in order, and those it takes to end. Any of them can
// fail, as a full disk, a failing device, a file this user may not write or a file another
// program holds would make it. Record is a record of the journal (fileName: the journal);
// PutBack puts an old file back, or removes a new one, after a failure; Discard removes an old
// copy, or the journal, once the batch is in place.
enum class FileStep {
    Permission,
    Create,
    Record,
    Write,
    Flush,
    Close,
    KeepOld,
    Replace,
    PutBack,
    Discard
};
// Asked before each step with the file it is taken for; true makes the step fail.
using FileStepFault = std::function<bool(FileStep step, const QString& fileName)>;
// Tests install `fault` (an empty one leaves every step to the system) and get back the one it
// replaces.
FileStepFault setFileStepFault(FileStepFault fault);

} // namespace korv
