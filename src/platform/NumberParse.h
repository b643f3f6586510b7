#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace korv {

// Text to number with "." as the decimal point whatever the locale.

// A real token: an optional sign, decimal digits with at most one ".", and an optional exponent
// of "E" or "e", an optional sign and digits. The part before the exponent needs a digit or the
// point; a lone "." is 0. Out of range: too large is no number, too small is 0.
std::optional<double> parseReal(std::string_view token);

// The common case of a real token at the start of `text`, read without checking the grammar
// first: a plain decimal with an optional "-", in range, ended by a character of code 32 or less
// or by the end of the text. Gives the value parseReal gives for that token and the token's
// length; nothing for any other text, which then goes through parseReal.
struct PlainReal {
    double value = 0;
    std::size_t length = 0;
};
std::optional<PlainReal> parsePlainReal(std::string_view text);

// An integer token: an optional sign and decimal digits, within the range of `int`.
std::optional<int> parseInteger(std::string_view token);

// A real token with blanks before and after. Throws Error
// "'<text>' is not a valid floating point value".
double strToFloat(const QString& text);

// Model coordinates are held in 32-bit floats, where a value beyond their range would become an
// infinity. Gives the value back; throws Error "Invalid numeric input" for such a value.
double checkedCoordinate(double value);

// An integer token with blanks before it. Throws Error "'<text>' is not a valid integer value".
int strToInt(const QString& text);

} // namespace korv
