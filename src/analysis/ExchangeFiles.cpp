#include "analysis/ExchangeFiles.h"

#include <QFile>

QString ExchangeFolder(const QString& startDir) {
    return startDir + "/files";
}

QString ExchangeFile(const QString& startDir, const QString& name) {
    return ExchangeFolder(startDir) + "/" + name;
}

void DeleteExchangeFiles(const QString& startDir) {
    for (const char* name : {"default.lib", "desnov", "esforcos", "fort.22"}) {
        const QString path = ExchangeFile(startDir, name);
        if (QFile::exists(path))
            QFile::remove(path);
    }
}
