#pragma once

#include <QString>

// The solver exchange folder under the start folder, and the files a run leaves in it.
QString ExchangeFolder(const QString& startDir);
QString ExchangeFile(const QString& startDir, const QString& name);

// Deletes "default.lib", "desnov", "esforcos" and "fort.22" from the exchange folder, those that
// are there. A file that stays is left for the next run to refuse.
void DeleteExchangeFiles(const QString& startDir);

// The same before a solver starts, when a file left behind would be taken for what this run wrote:
// throws an Error naming the first file that is still there.
void ClearExchangeFiles(const QString& startDir);
