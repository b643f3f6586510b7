#pragma once

#include <QFile>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace korv {

// One file of a batch: the file it replaces or makes, the temporary file that holds the new
// contents until they are put in place, and the name the old file goes to meanwhile (empty when
// there was no old file; an empty file holds that name until the old file takes it).
struct JournalEntry {
    QString fileName;
    QString temporary;
    QString keptOld;
};

// What a journal holds: the files in the order they were added; whether every new file was
// whole on the disk and the renames began (committed); whether they are being undone.
struct JournalRecords {
    std::vector<JournalEntry> entries;
    bool committed = false;
    bool undoing = false;
};

// The record a batch of files keeps beside them while it replaces them, so that a batch cut
// short by a crash, a power cut or a lasting fault can be finished or undone later. Every record
// is on the disk before the step it announces is taken: a file is recorded before its temporary
// file is made, so that no file of the batch can be left unknown. A record cut short by a crash
// has no line end and is not read.
class BatchJournal {
public:
    explicit BatchJournal(QString fileName) : name(std::move(fileName)) {}

    const QString& fileName() const { return name; }
    bool isCreated() const { return file.isOpen(); }

    // Makes the journal, which must not be there yet, with its name durable in the folder.
    bool create();
    // Opens the journal a batch cut short left, to add to its records.
    bool resume();
    // Each appends one record and returns true once it is on the disk.
    bool recordFile(const JournalEntry& entry);
    bool recordCommit();
    bool recordUndo();
    void close() { file.close(); }

    // The records of the journal `fileName`; nothing when there is none. Throws Error when it is
    // there but cannot be read.
    static std::optional<JournalRecords> read(const QString& fileName);

private:
    bool append(const QByteArray& record);

    QString name;
    QFile file;
};

} // namespace korv
