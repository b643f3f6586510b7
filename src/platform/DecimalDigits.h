#pragma once

#include <array>
#include <string>

namespace korv {

// The exact decimal expansion of a finite double's magnitude, rounded by decimal rules. Every
// fixed-width number form of the program is built on it, because the C library rounds halves to
// even while ours round them away from zero, and because a double has an exact, finite decimal
// expansion that makes such rounding exact.
class DecimalDigits {
public:
    // `magnitude` must be finite and not negative.
    explicit DecimalDigits(double magnitude);

    // Rounds to `decimals` places after the point (negative: before it), halves away from zero.
    void roundToDecimals(int decimals);
    // Rounds to `count` significant digits, halves away from zero. Zero stays zero.
    void roundToSignificant(int count);

    bool isZero() const;
    // Digit `index` counted from the most significant stored position; 0 past the stored digits.
    // Position `integerDigits() - 1` has weight 1, position `integerDigits()` weight 0.1.
    int digit(int index) const { return index < length ? buffer[index] - '0' : 0; }
    int integerDigits() const { return pointIndex; }
    // Index of the first digit that is not 0, or -1 for zero.
    int firstNonZero() const;
    // Index of the last digit that is not 0, or -1 for zero.
    int lastNonZero() const;

    // Appends the value in fixed-point form: the integer part without leading zeros (a single 0
    // when it is zero), then "." and `decimals` digits when `decimals` > 0.
    void appendFixed(std::string& out, int decimals) const;

private:
    void roundAt(int index);

    // Leading '0' kept as room for a carry out of the highest digit; the largest double has
    // 309 integer digits and the smallest 1074 decimals, never both.
    std::array<char, 1 + 1100> buffer;
    int length = 0;
    int pointIndex = 0;
};

} // namespace korv
