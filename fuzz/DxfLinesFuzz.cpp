// The DXF reader of the import: any text gives its lines or the reader's error, and a line handed
// over holds coordinates that the model's 32-bit points can hold.
#include "FuzzInput.h"

#include "exchange/DxfLineReader.h"
#include "platform/Error.h"
#include "platform/TextFileReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

void checkCoordinates(const korv::DxfLine& line) {
    for (const double value : {line.X1, line.Y1, line.X2, line.Y2})
        if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
            fuzz::fail("a line handed over has a coordinate beyond float range");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    korv::TextFileReader file(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        korv::readDxfLines(file, checkCoordinates);
    } catch (const korv::Error&) {
    }
    return 0;
}
