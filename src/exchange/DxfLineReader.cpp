#include "exchange/DxfLineReader.h"

#include "platform/Error.h"
#include "platform/NumberParse.h"
#include "platform/TextFileReader.h"

namespace korv {

namespace {

constexpr int StartXCode = 10;

void skipLines(TextFileReader& file, int count) {
    for (int i = 0; i < count; ++i)
        file.skipLine();
}

// The number at the reader, then on to the next line. The end of the text is no number: the
// entity was cut off.
double readCoordinate(TextFileReader& file) {
    if (file.onlyBlanksLeft())
        throw Error(QString::fromUtf8(DxfTruncatedMessage));
    const double value = checkedCoordinate(file.readReal());
    file.skipLine();
    return value;
}

// Reads one entity from just after its marker.
DxfLine readLineEntity(TextFileReader& file) {
    while (strToInt(file.readLine()) != StartXCode) {
    }
    DxfLine line;
    line.X1 = readCoordinate(file);
    skipLines(file, 1); // 20
    line.Y1 = readCoordinate(file);
    skipLines(file, 3); // 30, Z1, 11
    line.X2 = readCoordinate(file);
    skipLines(file, 1); // 21
    line.Y2 = readCoordinate(file);
    return line;
}

} // namespace

void readDxfLines(TextFileReader& file, const std::function<void(const DxfLine&)>& onLine) {
    bool anyLine = false;
    bool unmarkedLine = false;
    while (!file.atEnd()) {
        const QString text = file.readLine();
        if (text.contains(QChar(0)))
            throw Error(QString::fromUtf8(DxfNotTextMessage));
        if (text == QLatin1String("EOF"))
            break;
        unmarkedLine = unmarkedLine || text == QLatin1String("LINE");
        if (text == QLatin1String("AcDbLine")) {
            onLine(readLineEntity(file));
            anyLine = true;
        }
    }
    if (!anyLine)
        throw Error(
            QString::fromUtf8(unmarkedLine ? DxfOnlyUnmarkedLinesMessage : DxfWithoutLinesMessage));
}

} // namespace korv
