/*
 * Turns report entries into lines by splitting each at carriage returns, and joins lines into the
 * saved file's Windows-1252 bytes, each ending in CRLF.
 */
#include "results/ReportText.h"

#include "platform/Windows1252.h"

QStringList ReportLines(const ProcessingReport& report) {
    QStringList lines;
    for (const QString& entry : report.entries())
        lines.append(entry.split(QLatin1Char('\r')));
    return lines;
}

QByteArray ReportFileBytes(const QStringList& lines) {
    return korv::toWindows1252(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
}
