#pragma once

#include <QByteArray>
#include <QString>

namespace korv {

// Creates the file, or replaces its whole contents, with `bytes`, all at once: a file that cannot
// be written in full keeps what it held. Throws Error(failure) when no file can be made in its
// folder, and the Error of a write that fails (FileBatch) when the bytes cannot all be written.
void writeWholeFile(const QString& fileName, const QByteArray& bytes, const QString& failure);

} // namespace korv
