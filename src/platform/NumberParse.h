#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace korv {

// Text to number with "." as the decimal point whatever the locale.

// A real token: an optional sign, decimal digits with at most one ".", and an optional exponent
// of "E" or "e", an optional sign and digits. The part before the exponent needs a digit or the
// point; a lone "." is 0. Out of range: too large is no number, too small is 0.
std::optional<double> parseReal(std::string_view token);

// An integer token: an optional sign and decimal digits, within the range of `int`.
std::optional<int> parseInteger(std::string_view token);

// A real token with blanks before and after. Throws Error
// "'<text>' is not a valid floating point value".
double strToFloat(const QString& text);

// An integer token with blanks before it. Throws Error "'<text>' is not a valid integer value".
int strToInt(const QString& text);

} // namespace korv
