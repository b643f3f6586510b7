// The DXF reader of the import: any text gives its lines or the reader's error.
#include "exchange/DxfLineReader.h"
#include "platform/Error.h"
#include "platform/TextFileReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    korv::TextFileReader file(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        korv::readDxfLines(file, [](const korv::DxfLine&) {});
    } catch (const korv::Error&) {
    }
    return 0;
}
