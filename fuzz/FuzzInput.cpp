/*
 * Splits one fuzz input into several files at FileBreak and joins files back the same way. It also
 * gives paths in one temporary folder per process, writes bytes there, and stops the process when
 * a check fails.
 */
#include "FuzzInput.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

std::vector<QByteArray> splitFiles(const std::uint8_t* data, std::size_t size, int count) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<QByteArray> files;
    qsizetype start = 0;
    for (int i = 0; i < count; ++i) {
        // The last file skips the search, so it keeps any later breaks within it.
        const qsizetype at = i + 1 < count ? input.indexOf(FileBreak, start) : -1;
        const qsizetype end = at < 0 ? input.size() : at;
        files.push_back(input.mid(start, end - start));
        // With no break found, start goes to the end, so every remaining file comes out empty.
        start = at < 0 ? input.size() : at + FileBreak.size();
    }
    return files;
}

QByteArray joinFiles(const std::vector<QByteArray>& files) {
    QByteArray joined;
    for (std::size_t i = 0; i < files.size(); ++i)
        joined += (i == 0 ? QByteArray() : FileBreak) + files[i];
    return joined;
}

QString scratchPath(const QString& name) {
    // Made on the first call and shared by every later call, so equal names give the same path.
    static const QTemporaryDir folder;
    if (!folder.isValid())
        fail("no scratch folder");
    return folder.filePath(name);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write a scratch file");
}

void fail(const char* message) {
    std::fprintf(stderr, "fuzz target check failed: %s\n", message);
    std::abort();
}

} // namespace fuzz
