#include "exchange/DxfTextFile.h"

#include "platform/Error.h"
#include "platform/Windows1252.h"

#include <QFile>

namespace korv {

void saveDxfText(const QString& fileName, const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray bytes = toWindows1252(lines) + "\r\n";
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw Error(QStringLiteral("File access denied"));
}

} // namespace korv
