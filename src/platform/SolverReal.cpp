#include "platform/SolverReal.h"

#include "platform/DecimalDigits.h"
#include "platform/NonFinite.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace korv {

namespace {

constexpr int fieldDecimals = 10;

constexpr std::array<std::uint64_t, 18> powersOfTen = [] {
    std::array<std::uint64_t, 18> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

int integerDigitCount(std::uint64_t whole) {
    int count = 1;
    while (count < 18 && whole >= powersOfTen[count])
        ++count;
    return count;
}

// The digit rule in integer arithmetic for the magnitudes a model holds (below 1e17, not tiny):
// the magnitude is exactly mantissa / 2^shift, so scaling it by a power of ten and rounding half
// up are exact in 128 bits, and the two roundings of the rule give the digits the exact decimal
// expansion gives. False for other magnitudes, which take the expansion.
bool appendFixedDigits(std::string& out, double magnitude) {
    __extension__ using Wide = unsigned __int128;
    if (!(magnitude < 1e17))
        return false;
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const int shift = 53 - exponent;
    if (shift < 1 || shift > 120)
        return false;
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int decimals =
        magnitude < 10 ? 17 : 18 - integerDigitCount(static_cast<std::uint64_t>(magnitude));
    const Wide scaled =
        (Wide(mantissa) * powersOfTen[decimals] + (Wide(1) << (shift - 1))) >> shift;
    const Wide field = decimals >= fieldDecimals
                           ? (scaled + powersOfTen[decimals - fieldDecimals] / 2) /
                                 powersOfTen[decimals - fieldDecimals]
                           : scaled * powersOfTen[fieldDecimals - decimals];
    const auto whole = static_cast<std::uint64_t>(field / powersOfTen[fieldDecimals]);
    auto fractional = static_cast<std::uint64_t>(field % powersOfTen[fieldDecimals]);
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, whole).ptr;
    *end++ = '.';
    for (int place = fieldDecimals - 1; place >= 0; --place) {
        end[place] = char('0' + fractional % 10);
        fractional /= 10;
    }
    out.append(text, std::size_t(end + fieldDecimals - text));
    return true;
}

void appendDigits(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += nonFiniteText(value);
        return;
    }
    const double magnitude = std::fabs(value);
    if (value < 0)
        out.push_back('-');
    if (appendFixedDigits(out, magnitude))
        return;
    DecimalDigits digits(magnitude);
    if (magnitude < 10)
        digits.roundToDecimals(17);
    else
        digits.roundToSignificant(18);
    digits.roundToDecimals(fieldDecimals);
    digits.appendFixed(out, fieldDecimals);
}

} // namespace

void appendSolverReal(std::string& out, double value, int width) {
    const std::size_t start = out.size();
    appendDigits(out, value);
    const std::size_t written = out.size() - start;
    if (written < static_cast<std::size_t>(width))
        out.insert(start, static_cast<std::size_t>(width) - written, ' ');
}

} // namespace korv
