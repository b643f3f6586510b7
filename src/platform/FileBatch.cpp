#include "platform/FileBatch.h"

#include "platform/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace korv {

namespace {

FileStepFault& installedFault() {
    static FileStepFault fault;
    return fault;
}

bool fails(FileStep step, const QString& fileName) {
    const FileStepFault& fault = installedFault();
    return fault && fault(step, fileName);
}

// The longest file name the folder of `fileName` takes, in bytes.
qsizetype nameLimit(const QString& fileName) {
    const long limit =
        ::pathconf(QFile::encodeName(QFileInfo(fileName).path()).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

// A new name beside `fileName`: its name, cut where the folder's limit requires, then a random
// part, and ".tmp", so that the open dialog's "*.lib" never lists one left behind by a crash.
// Every name that fits the folder has temporaries that fit too.
QString temporaryName(const QString& fileName, qsizetype limit) {
    const QString name = QFileInfo(fileName).fileName();
    const QString folder = fileName.chopped(name.size());
    const QString ending = QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8,
                                                         16, QLatin1Char('0'));
    QString start = name;
    while (!start.isEmpty() && QFile::encodeName(start + ending).size() > limit) {
        start.chop(1);
        if (!start.isEmpty() && start.back().isHighSurrogate())
            start.chop(1);
    }
    return folder + start + ending;
}

// Opens a new file with a name of its own beside `fileName`. A name longer than the folder takes
// gets none: the file could not be put in place.
bool openTemporary(QFile& file, const QString& fileName) {
    const qsizetype limit = nameLimit(fileName);
    if (fails(FileStep::Create, fileName) ||
        QFile::encodeName(QFileInfo(fileName).fileName()).size() > limit)
        return false;
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(temporaryName(fileName, limit));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (file.error() != QFileDevice::OpenError || !QFile::exists(file.fileName()))
            return false;
    }
    return false;
}

// Every byte handed to the kernel, on the disk, and the file closed without an error.
bool writeAll(QFile& file, const QByteArray& bytes, const QString& fileName) {
    const bool written = !fails(FileStep::Write, fileName) && file.write(bytes) == bytes.size() &&
                         !fails(FileStep::Flush, fileName) && file.flush() &&
                         ::fsync(file.handle()) == 0;
    file.close();
    return written && !fails(FileStep::Close, fileName) && file.error() == QFileDevice::NoError;
}

// Only a plain file is replaced, and only one this user may write: a folder or a device of that
// name stays what it is, and a write-protected file is not replaced by a rename that needs only
// the folder's permission. The check is the one an open for writing would meet (the effective
// identity, not the real one).
bool mayReplace(const QString& fileName) {
    if (fails(FileStep::Permission, fileName))
        return false;
    const QFileInfo target(fileName);
    return !target.exists() ||
           (target.isFile() &&
            ::faccessat(AT_FDCWD, QFile::encodeName(fileName).constData(), W_OK, AT_EACCESS) == 0);
}

bool renameFile(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

QString WriteFailureMessage(const QString& fileName) {
    return QStringLiteral("Não foi possível gravar o arquivo %1.\rNenhum arquivo foi alterado.")
        .arg(fileName);
}

FileStepFault setFileStepFault(FileStepFault fault) {
    return std::exchange(installedFault(), std::move(fault));
}

// An old file that could not be put back stays under its kept name rather than be lost.
FileBatch::~FileBatch() {
    for (const Staged& file : staged) {
        if (!file.inPlace)
            QFile::remove(file.temporary);
        if (!file.keptOld.isEmpty() && !file.oldSetAside)
            QFile::remove(file.keptOld);
    }
}

void FileBatch::add(const QString& fileName, const QByteArray& bytes, const QString& cannotCreate) {
    QFile file;
    if (!mayReplace(fileName) || !openTemporary(file, fileName))
        throw Error(cannotCreate);
    staged.push_back({fileName, file.fileName(), {}});
    if (const auto old = QFile::permissions(fileName); old != QFileDevice::Permissions())
        file.setPermissions(old);
    if (!writeAll(file, bytes, fileName))
        throw Error(WriteFailureMessage(fileName));
    if (!QFileInfo::exists(fileName))
        return;
    QFile kept;
    if (!openTemporary(kept, fileName))
        throw Error(cannotCreate);
    staged.back().keptOld = kept.fileName();
}

void FileBatch::commit() {
    for (auto file = staged.begin(); file != staged.end(); ++file) {
        if (putInPlace(*file))
            continue;
        for (auto done = staged.begin(); done <= file; ++done)
            putBack(*done);
        throw Error(
            QStringLiteral("Não foi possível substituir o arquivo %1.").arg(file->fileName));
    }
    for (const Staged& file : staged)
        if (!file.keptOld.isEmpty())
            QFile::remove(file.keptOld);
    staged.clear();
}

bool FileBatch::putInPlace(Staged& file) {
    if (!file.keptOld.isEmpty()) {
        if (fails(FileStep::KeepOld, file.fileName) || !renameFile(file.fileName, file.keptOld))
            return false;
        file.oldSetAside = true;
    }
    if (fails(FileStep::Replace, file.fileName) || !renameFile(file.temporary, file.fileName))
        return false;
    file.inPlace = true;
    return true;
}

void FileBatch::putBack(Staged& file) {
    if (file.oldSetAside) {
        file.oldSetAside = !renameFile(file.keptOld, file.fileName);
        file.inPlace = file.inPlace && file.oldSetAside;
    } else if (file.inPlace) {
        file.inPlace = !QFile::remove(file.fileName);
    }
}

} // namespace korv
