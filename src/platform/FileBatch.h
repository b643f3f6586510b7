#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace korv {

// Files that are replaced together or not at all. Each file is first written whole to a
// temporary file beside it, in the same folder, and every write, flush, sync and close is checked;
// only commit() renames the temporaries over the files they stand for, keeping each old file
// under a name of its own until every file is in place. Until then no file of the batch is
// touched, and a batch that ends without commit, or whose commit fails, removes its temporaries
// and leaves every file as it was.
class FileBatch {
public:
    FileBatch() = default;
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // Writes the bytes that `fileName` is to hold. Throws Error(cannotCreate) when this user may
    // not replace the file that is there (one without the right to write it, a folder, a device)
    // or when no file can be made in its folder, and an Error naming the file when the bytes
    // cannot all be written (a full disk).
    void add(const QString& fileName, const QByteArray& bytes, const QString& cannotCreate);
    // Puts every file in place. When one cannot be put in place, every file already replaced gets
    // its old contents back, a file that was not there goes again, and an Error names the file.
    void commit();

private:
    struct Staged {
        QString fileName;
        QString temporary;
        // Where the old file is kept while the batch is put in place: an empty file holds the
        // name until then. Empty when there was no old file.
        QString keptOld;
        bool inPlace = false;
        bool oldSetAside = false;
    };
    bool putInPlace(Staged& file);
    void putBack(Staged& file);

    std::vector<Staged> staged;
};

// The message of a file whose bytes could not all be written.
QString WriteFailureMessage(const QString& fileName);

// The steps a batch takes for each file, in order. Any of them can fail, as a full disk, a
// failing device, a file this user may not write or a file another program holds would make it.
enum class FileStep { Permission, Create, Write, Flush, Close, KeepOld, Replace };
// Asked before each step with the file it is taken for; true makes the step fail.
using FileStepFault = std::function<bool(FileStep step, const QString& fileName)>;
// Tests install `fault` (an empty one leaves every step to the system) and get back the one it
// replaces.
FileStepFault setFileStepFault(FileStepFault fault);

} // namespace korv
