// The solver's reader of its input file: any bytes either give a model or a SolverError.
#include "InputFile.h"
#include "SolverError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        quenoro::parseInputFile(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const quenoro::SolverError&) {
    }
    return 0;
}
