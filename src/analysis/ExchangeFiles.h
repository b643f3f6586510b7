#pragma once

#include <QString>

// The solver exchange folder under the start folder, and the files a run leaves in it.
QString ExchangeFolder(const QString& startDir);
QString ExchangeFile(const QString& startDir, const QString& name);

// Deletes "default.lib", "desnov", "esforcos" and "fort.22" from the exchange folder, those that
// are there.
void DeleteExchangeFiles(const QString& startDir);
