/*
 * Thin wrappers over POSIX calls, each taking a name encoded by QFile::encodeName and reporting
 * success as a bool.
 */
#include "platform/FileMoves.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace korv {

bool renameFile(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool removeFile(const QString& fileName) {
    // A file that is already missing counts as removed, so a second removal also succeeds.
    return ::unlink(QFile::encodeName(fileName).constData()) == 0 || errno == ENOENT;
}

bool syncFolderOf(const QString& fileName) {
    const int folder = ::open(QFile::encodeName(QFileInfo(fileName).path()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    // EINVAL is taken as a file system that cannot sync folders.
    const bool synced = ::fsync(folder) == 0 || errno == EINVAL;
    ::close(folder);
    return synced;
}

} // namespace korv
