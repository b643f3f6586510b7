/*
 * Builds paths in the solver exchange folder, the "files" folder under the start folder, and
 * deletes the four files a run leaves there. One deletion ignores a file that stays; the other
 * throws an Error naming the first file that stays.
 */
#include "analysis/ExchangeFiles.h"

#include "platform/Error.h"

#include <QFile>

namespace {

constexpr const char* RunFiles[] = {"default.lib", "desnov", "esforcos", "fort.22"};

// False when the file is still there.
bool remove(const QString& path) {
    QFile file(path);
    // remove() fails on a missing file, so exists() decides: a file already gone counts as
    // removed.
    return file.remove() || !file.exists();
}

} // namespace

QString ExchangeFolder(const QString& startDir) {
    return startDir + "/files";
}

QString ExchangeFile(const QString& startDir, const QString& name) {
    return ExchangeFolder(startDir) + "/" + name;
}

void DeleteExchangeFiles(const QString& startDir) {
    for (const char* name : RunFiles)
        remove(ExchangeFile(startDir, name));
}

void ClearExchangeFiles(const QString& startDir) {
    for (const char* name : RunFiles) {
        const QString path = ExchangeFile(startDir, name);
        if (!remove(path))
            throw korv::Error(QStringLiteral("Não foi possível apagar o arquivo %1.").arg(path));
    }
}
