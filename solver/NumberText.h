#pragma once

#include <string>

namespace quenoro {

// Appends the shortest text that reads back as exactly `value`: "." as decimal point, an
// exponent ("e" and its digits, with "-" when negative, never "+") only where it is shorter.
// The value must be finite.
void appendNumber(std::string& out, double value);
void appendInteger(std::string& out, long long value);

} // namespace quenoro
