/*
 * Turns each line feed into CR LF, adds one more CR LF, and writes the whole text in Windows-1252.
 */
#include "exchange/DxfTextFile.h"

#include "platform/WholeFile.h"
#include "platform/Windows1252.h"

namespace korv {

void saveDxfText(const QString& fileName, const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    writeWholeFile(fileName, toWindows1252(lines) + "\r\n", QStringLiteral("File access denied"));
}

} // namespace korv
