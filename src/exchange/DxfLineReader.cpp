#include "exchange/DxfLineReader.h"

#include "platform/NumberParse.h"
#include "platform/TextFileReader.h"

namespace korv {

namespace {

constexpr int StartXCode = 10;

void skipLines(TextFileReader& file, int count) {
    for (int i = 0; i < count; ++i)
        file.skipLine();
}

// The number at the reader, then on to the next line.
double readValueLine(TextFileReader& file) {
    const double value = file.readReal();
    file.skipLine();
    return value;
}

// Reads one entity from just after its marker.
DxfLine readLineEntity(TextFileReader& file) {
    while (strToInt(file.readLine()) != StartXCode) {
    }
    DxfLine line;
    line.X1 = readValueLine(file);
    skipLines(file, 1); // 20
    line.Y1 = readValueLine(file);
    skipLines(file, 3); // 30, Z1, 11
    line.X2 = readValueLine(file);
    skipLines(file, 1); // 21
    line.Y2 = readValueLine(file);
    return line;
}

} // namespace

void readDxfLines(TextFileReader& file, const std::function<void(const DxfLine&)>& onLine) {
    while (!file.atEnd()) {
        const QString text = file.readLine();
        if (text == QLatin1String("EOF"))
            return;
        if (text == QLatin1String("AcDbLine"))
            onLine(readLineEntity(file));
    }
}

} // namespace korv
