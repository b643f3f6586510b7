#include "platform/FileBatch.h"

#include "platform/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <unistd.h>

namespace korv {

namespace {

// Opens a new file with a name of its own beside `fileName`; the name ends in ".tmp", so that the
// open dialog's "*.lib" never lists one left behind by a crash.
bool openTemporary(QFile& file, const QString& fileName) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(QStringLiteral("%1.%2.tmp")
                             .arg(fileName)
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (file.error() != QFileDevice::OpenError || !QFile::exists(file.fileName()))
            return false;
    }
    return false;
}

// Every byte handed to the kernel, on the disk, and the file closed without an error.
bool writeAll(QFile& file, const QByteArray& bytes) {
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

} // namespace

QString WriteFailureMessage(const QString& fileName) {
    return QStringLiteral("Não foi possível gravar o arquivo %1.\rNenhum arquivo foi alterado.")
        .arg(fileName);
}

FileBatch::~FileBatch() {
    for (const Staged& file : staged)
        QFile::remove(file.temporary);
}

void FileBatch::add(const QString& fileName, const QByteArray& bytes, const QString& cannotCreate) {
    // Only a plain file is replaced: a folder or a device of that name stays what it is.
    const QFileInfo target(fileName);
    QFile file;
    if ((target.exists() && !target.isFile()) || !openTemporary(file, fileName))
        throw Error(cannotCreate);
    staged.push_back({fileName, file.fileName()});
    if (const auto old = QFile::permissions(fileName); old != QFileDevice::Permissions())
        file.setPermissions(old);
    if (!writeAll(file, bytes))
        throw Error(WriteFailureMessage(fileName));
}

void FileBatch::commit() {
    while (!staged.empty()) {
        const Staged& file = staged.front();
        if (std::rename(QFile::encodeName(file.temporary).constData(),
                        QFile::encodeName(file.fileName).constData()) != 0)
            throw Error(
                QStringLiteral("Não foi possível substituir o arquivo %1.").arg(file.fileName));
        staged.erase(staged.begin());
    }
}

} // namespace korv
