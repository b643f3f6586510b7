#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace korv {

// Files that are replaced together or not at all. Each file is first written whole to a
// temporary file beside it, in the same folder, and every write, flush, sync and close is checked;
// only commit() renames the temporaries over the files they stand for. Until then no file of the
// batch is touched, and a batch that ends without commit, or whose commit fails, removes its
// temporaries and leaves every file as it was.
class FileBatch {
public:
    FileBatch() = default;
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // Writes the bytes that `fileName` is to hold. Throws Error(cannotCreate) when no file can be
    // made in its folder, and an Error naming the file when the bytes cannot all be written (a
    // full disk).
    void add(const QString& fileName, const QByteArray& bytes, const QString& cannotCreate);
    // Puts every file in place. Throws an Error naming the first file that could not be put in
    // place; the files before it are already replaced.
    void commit();

private:
    struct Staged {
        QString fileName;
        QString temporary;
    };
    std::vector<Staged> staged;
};

// The message of a file whose bytes could not all be written.
QString WriteFailureMessage(const QString& fileName);

} // namespace korv
