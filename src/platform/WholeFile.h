#pragma once

#include <QByteArray>
#include <QString>

namespace korv {

// Creates the file, or replaces its whole contents, with `bytes`; when it cannot be opened or
// written in full it throws Error(failure).
void writeWholeFile(const QString& fileName, const QByteArray& bytes, const QString& failure);

} // namespace korv
