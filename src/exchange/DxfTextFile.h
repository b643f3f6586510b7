#pragma once

#include <QString>

namespace korv {

// Writes the text of the DXF text window to a file, creating or replacing it: its lines separated
// by carriage return and line feed, then one more carriage return and line feed, in Windows-1252.
// Throws Error "File access denied" when the file cannot be written.
void saveDxfText(const QString& fileName, const QString& text);

} // namespace korv
