#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace korv {

// Every 8-bit text on disk is in Windows-1252. The five bytes that the code page leaves undefined
// stand for the control characters of the same number, so any byte sequence decodes and encodes
// back unchanged. A character the code page lacks is written as "?".
QString fromWindows1252(QByteArrayView bytes);
QByteArray toWindows1252(QStringView text);
// Position of the first character the code page lacks, which would be written as "?"; -1 when it
// holds the whole text.
qsizetype firstOutsideWindows1252(QStringView text);

} // namespace korv
