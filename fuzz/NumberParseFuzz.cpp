// Number reading: the token parsers, the conversions of edit fields, and the text file reader
// that every text format goes through.
#include "platform/Error.h"
#include "platform/GeneralFormat.h"
#include "platform/NumberParse.h"
#include "platform/TextFileReader.h"
#include "platform/Windows1252.h"

#include "FuzzInput.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// What the standard library makes of an integer token; it takes a "-" but not a "+".
std::optional<int> standardInteger(std::string_view token) {
    if (token.starts_with('+')) {
        token.remove_prefix(1);
        if (token.starts_with('-'))
            return std::nullopt;
    }
    int value = 0;
    const char* const end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

// A number the program shows in the general form reads back, to 15 significant digits. Rounded
// to 15 digits, the largest magnitudes pass the largest double and read as no number; they are
// left out.
void checkShownFormReadsBack(double value) {
    if (std::fabs(value) > 1e308)
        return;
    double back = 0;
    try {
        back = korv::strToFloat(korv::floatToStr(value));
    } catch (const korv::Error&) {
        fuzz::fail("a number in the general form does not read back");
    }
    const double tolerance = 1e-14 * std::fabs(value) + std::numeric_limits<double>::min();
    if (!(std::fabs(back - value) <= tolerance))
        fuzz::fail("a number in the general form reads back as another number");
}

// The file reader's quick path for plain decimals: where it answers, the token ends at a
// separator and parseReal gives the same value to the bit.
void checkPlainRealAgrees(std::string_view text) {
    const std::optional<korv::PlainReal> plain = korv::parsePlainReal(text);
    if (!plain)
        return;
    if (plain->length == 0 ||
        (plain->length < text.size() && static_cast<unsigned char>(text[plain->length]) > 32))
        fuzz::fail("the quick real reading took a token that does not end at a separator");
    const std::optional<double> full = korv::parseReal(text.substr(0, plain->length));
    if (!full || std::bit_cast<std::uint64_t>(*full) != std::bit_cast<std::uint64_t>(plain->value))
        fuzz::fail("the quick real reading gives another value than the full grammar");
}

void checkTokenParsers(std::string_view token) {
    if (const std::optional<double> real = korv::parseReal(token)) {
        if (!std::isfinite(*real))
            fuzz::fail("a real token gave a value that is not finite");
        checkShownFormReadsBack(*real);
    }
    if (korv::parseInteger(token) != standardInteger(token))
        fuzz::fail("an integer token reads otherwise than the standard library reads it");
    checkPlainRealAgrees(token);
}

void checkFieldConversions(const QString& text) {
    try {
        korv::strToFloat(text);
    } catch (const korv::Error&) {
    }
    try {
        korv::strToInt(text);
    } catch (const korv::Error&) {
    }
}

// Reads the whole text in one way; every read moves on, so each pass ends.
template <class Read> void readToEnd(const QByteArray& bytes, Read read) {
    korv::TextFileReader file(bytes);
    while (!file.atEnd()) {
        try {
            read(file);
        } catch (const korv::Error&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view token(reinterpret_cast<const char*>(data), size);
    checkTokenParsers(token);
    const QByteArray bytes(token.data(), qsizetype(size));
    checkFieldConversions(korv::fromWindows1252(bytes));
    readToEnd(bytes, [](korv::TextFileReader& file) { file.readReal(); });
    readToEnd(bytes, [](korv::TextFileReader& file) { file.readInteger(); });
    readToEnd(bytes, [](korv::TextFileReader& file) {
        file.readChar();
        file.readLine();
    });
    return 0;
}
