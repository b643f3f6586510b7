// The combination file: what reads is written and read back to the same combinations.
#include "FuzzInput.h"

#include "platform/Error.h"
#include "project/CombinationFile.h"

#include <optional>

namespace {

// Turns a korv::Error from Read into an empty result, so an input the reader rejects is skipped
// rather than reported.
std::optional<CombinationFile::Combinations> readCombinations(const QString& path) {
    try {
        return CombinationFile::Read(path);
    } catch (const korv::Error&) {
        return std::nullopt;
    }
}

} // namespace

// Any input that reads must write without error and read back equal to the first reading.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::scratchPath("projeto.lib");
    fuzz::writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const std::optional<CombinationFile::Combinations> read = readCombinations(path);
    if (!read)
        return 0;
    const QString copy = fuzz::scratchPath("copia.lib");
    try {
        CombinationFile::Write(copy, *read);
    } catch (const korv::Error&) {
        fuzz::fail("the combination file cannot be written");
    }
    // A copy that fails to read gives an empty optional, which differs from the filled first
    // result, so that case fails as well.
    if (readCombinations(copy) != read)
        fuzz::fail("the combinations written do not read back the same");
    return 0;
}
