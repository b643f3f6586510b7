/*
 * Turns text into numbers with "." as the point whatever the locale. A real token goes through
 * splitReal, which checks the grammar and keeps its pieces as views into the token, then through
 * convert, which lets from_chars produce the value and uses the pieces only to tell overflow from
 * underflow. parsePlainReal is a quicker path for plain decimals that skips the grammar check.
 * strToFloat and strToInt trim spaces, refuse non-ASCII text and turn a failed parse into a thrown
 * Error.
 */
#include "platform/NumberParse.h"

#include "platform/Error.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace korv {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Consumes the leading digits from `text` and returns them; with none the result is empty and
// `text` is unchanged.
std::string_view takeDigits(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    const std::string_view digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

// Consumes one sign; "+" is consumed but gives false, and without a sign `text` stays as it was.
bool takeSign(std::string_view& text) {
    if (text.empty() || (text[0] != '+' && text[0] != '-'))
        return false;
    const bool negative = text[0] == '-';
    text.remove_prefix(1);
    return negative;
}

// The pieces of a real token, checked against the grammar.
struct RealParts {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    bool exponentNegative = false;
    std::string_view exponent;
};

std::optional<RealParts> splitReal(std::string_view text) {
    RealParts parts;
    parts.negative = takeSign(text);
    parts.whole = takeDigits(text);
    bool point = false;
    if (!text.empty() && text[0] == '.') {
        point = true;
        text.remove_prefix(1);
        parts.fraction = takeDigits(text);
    }
    // Neither a digit nor a point: "E5", "+" or "" is no number. A lone "." passes with both parts
    // empty, and mantissaIsZero then makes it 0.
    if (parts.whole.empty() && !point)
        return std::nullopt;
    if (!text.empty() && (text[0] == 'e' || text[0] == 'E')) {
        text.remove_prefix(1);
        parts.exponentNegative = takeSign(text);
        parts.exponent = takeDigits(text);
        // An "E" needs digits after it: "1E" and "1E+" fail.
        if (parts.exponent.empty())
            return std::nullopt;
    }
    // Anything left over, such as a second point or a blank, makes the whole token invalid.
    if (!text.empty())
        return std::nullopt;
    return parts;
}

// Decimal exponent of the leading digit of a mantissa that is not zero: 0 for 1..9.99.
long long leadingExponent(const RealParts& parts) {
    const std::size_t wholeStart = parts.whole.find_first_not_of('0');
    if (wholeStart != std::string_view::npos)
        return static_cast<long long>(parts.whole.size() - wholeStart) - 1;
    // The whole part is all zeros, so the first nonzero fraction digit decides: ".005" gives -2 -
    // 1 = -3. convert rules out an all-zero mantissa first, where this search would find nothing.
    return -static_cast<long long>(parts.fraction.find_first_not_of('0')) - 1;
}

long long exponentValue(const RealParts& parts) {
    // The cap keeps a long run of exponent digits from overflowing long long; an exponent that
    // large already settles overflow or underflow.
    constexpr long long cap = 1'000'000'000;
    long long value = 0;
    for (const char c : parts.exponent)
        value = std::min(cap, value * 10 + (c - '0'));
    return parts.exponentNegative ? -value : value;
}

bool mantissaIsZero(const RealParts& parts) {
    return parts.whole.find_first_not_of('0') == std::string_view::npos &&
           parts.fraction.find_first_not_of('0') == std::string_view::npos;
}

// `token` has passed the grammar, which is a subset of what from_chars reads once a leading "+"
// is dropped, so it converts in place without building a second text.
std::optional<double> convert(const RealParts& parts, std::string_view token) {
    // An all-zero mantissa is settled before from_chars, so "0e999" and "-0.0e-999" give a zero
    // with the token's sign.
    const double zero = parts.negative ? -0.0 : 0.0;
    if (mantissaIsZero(parts))
        return zero;
    // from_chars does not take a leading "+"; dropping it leaves the rest of the token as checked.
    if (token.front() == '+')
        token.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    // The leading exponent plus the written one is the value's decimal exponent: "1e400" gives 400
    // > 0 and is no number, while "0.01e-400" gives -2 - 400 and becomes a zero with the token's
    // sign.
    if (result.ec == std::errc::result_out_of_range || !std::isfinite(value))
        return leadingExponent(parts) + exponentValue(parts) > 0 ? std::nullopt
                                                                 : std::optional<double>(zero);
    return value;
}

QString trimmedBlanks(const QString& text, bool trailing) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only the space character counts as a blank; a tab is kept, and the token then fails the
    // grammar.
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (trailing && last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// The ASCII bytes of `text`, or nothing when it holds any other character: no number has them.
std::optional<std::string> asciiBytes(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
        bytes.push_back(static_cast<char>(c.unicode()));
    }
    return bytes;
}

} // namespace

std::optional<double> parseReal(std::string_view token) {
    const std::optional<RealParts> parts = splitReal(token);
    if (!parts)
        return std::nullopt;
    return convert(*parts, token);
}

// What from_chars takes from a start of a digit or a point, after an optional "-", is a subset of
// the grammar, and parseReal converts the same characters with from_chars: the value is the same.
std::optional<PlainReal> parsePlainReal(std::string_view text) {
    const char* const first = text.data();
    const char* const end = first + text.size();
    const char* const mantissa = first != end && *first == '-' ? first + 1 : first;
    // After an optional "-" the first character must be a digit or the point, which keeps out "+",
    // "inf" and "nan"; such text is left to parseReal.
    if (mantissa == end || !(isDigit(*mantissa) || *mantissa == '.'))
        return std::nullopt;
    double value = 0;
    const auto [last, error] = std::from_chars(first, end, value);
    // The number must end at a character of code 32 or less or at the end: "1.5x" or "1e5x" stops
    // short and falls back to parseReal, which rejects it, and an out-of-range value falls back so
    // that parseReal decides between 0 and no number.
    if (error != std::errc() || !std::isfinite(value) ||
        (last != end && static_cast<unsigned char>(*last) > 32))
        return std::nullopt;
    return PlainReal{value, static_cast<std::size_t>(last - first)};
}

std::optional<int> parseInteger(std::string_view token) {
    const bool negative = takeSign(token);
    if (token.empty() || token.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long long value = 0;
    for (const char c : token) {
        value = value * 10 + (c - '0');
        // The check stops the loop once the magnitude passes INT_MAX + 1, so value * 10 stays far
        // inside long long; INT_MAX + 1 itself is let through for "-2147483648".
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    // A positive token of INT_MAX + 1 is refused here, while the negated one is INT_MIN and fits.
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

double strToFloat(const QString& text) {
    // Spaces are trimmed on both sides here but only before the token in strToInt; the message
    // quotes the text as given, untrimmed.
    const std::optional<std::string> bytes = asciiBytes(trimmedBlanks(text, true));
    const std::optional<double> value = bytes ? parseReal(*bytes) : std::nullopt;
    if (!value)
        throw Error(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return *value;
}

double checkedCoordinate(double value) {
    // A value exactly at FLT_MAX passes, and any infinity is refused.
    if (std::fabs(value) > FLT_MAX)
        throw Error(QStringLiteral("Invalid numeric input"));
    return value;
}

int strToInt(const QString& text) {
    const std::optional<std::string> bytes = asciiBytes(trimmedBlanks(text, false));
    const std::optional<int> value = bytes ? parseInteger(*bytes) : std::nullopt;
    if (!value)
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return *value;
}

} // namespace korv
