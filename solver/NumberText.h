#pragma once

#include <cstddef>

namespace quenoro {

// The longest text writeNumber makes ("-2.2250738585072014e-308") and that of writeInteger.
constexpr std::size_t numberRoom = 24;
constexpr std::size_t integerRoom = 20;

// Writes at `out` the shortest text that reads back as exactly `value`: "." as decimal point, an
// exponent ("e" and its digits, with "-" when negative, never "+") only where it is shorter.
// The value must be finite. Both return the end of the text; `out` has room for it.
char* writeNumber(char* out, double value);
char* writeInteger(char* out, long long value);

} // namespace quenoro
