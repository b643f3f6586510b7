/*
 * Expands a double's magnitude into exact decimal digits behind a spare leading '0', removes the
 * point while remembering its position, then rounds and prints by digit position. Rounding changes
 * the buffer in place, so later queries and appendFixed see the rounded digits.
 */
#include "platform/DecimalDigits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace korv {

namespace {

// Number of binary digits after the point: the exact decimal expansion has as many decimals.
int fractionalBits(double magnitude) {
    if (magnitude == 0.0)
        return 0;
    int exponent = 0;
    const double mantissa = std::frexp(magnitude, &exponent);
    // Example: 0.375 gives mantissa 0.75 and exponent -1; the 53-bit integer has 51 trailing
    // zeros, so the lowest set bit is 2^-3 and three decimals follow.
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int lowestBit = exponent - 53 + std::countr_zero(bits);
    return std::max(0, -lowestBit);
}

} // namespace

DecimalDigits::DecimalDigits(double magnitude) {
    buffer[0] = '0';
    char* first = buffer.data() + 1;
    char* last = buffer.data() + buffer.size();
    const auto result =
        std::to_chars(first, last, magnitude, std::chars_format::fixed, fractionalBits(magnitude));
    // For 0.375 to_chars writes "0.375" after the spare cell, so the buffer holds "00.375", the
    // point sits at 2, and the shift leaves "00375" of length 5.
    length = static_cast<int>(result.ptr - buffer.data());
    char* point = std::find(first, result.ptr, '.');
    pointIndex = static_cast<int>(point - buffer.data());
    if (point != result.ptr) {
        std::memmove(point, point + 1, static_cast<std::size_t>(result.ptr - point - 1));
        --length;
    }
}

void DecimalDigits::roundToDecimals(int decimals) {
    roundAt(pointIndex + decimals);
}

void DecimalDigits::roundToSignificant(int count) {
    const int first = firstNonZero();
    if (first >= 0)
        roundAt(first + count);
}

// Keeps the digits before `index` and rounds on the digit at `index`; the expansion is exact, so a
// 5 there means at least a half.
void DecimalDigits::roundAt(int index) {
    if (index >= length)
        return;
    if (index <= 0) {
        std::fill(buffer.begin(), buffer.begin() + length, '0');
        return;
    }
    const bool up = buffer[index] >= '5';
    std::fill(buffer.begin() + index, buffer.begin() + length, '0');
    // Digits past the cut are dropped, but integer positions stay, so rounding to tens still
    // prints its zeros.
    length = std::max(index, pointIndex);
    // The carry may reach the spare cell: 9.96 to one decimal becomes "100" with the point at 2,
    // that is 10.0.
    for (int i = index - 1; up && i >= 0; --i) {
        if (buffer[i] != '9') {
            ++buffer[i];
            break;
        }
        buffer[i] = '0';
    }
}

bool DecimalDigits::isZero() const {
    return firstNonZero() < 0;
}

int DecimalDigits::firstNonZero() const {
    for (int i = 0; i < length; ++i)
        if (buffer[i] != '0')
            return i;
    return -1;
}

int DecimalDigits::lastNonZero() const {
    for (int i = length - 1; i >= 0; --i)
        if (buffer[i] != '0')
            return i;
    return -1;
}

void DecimalDigits::appendFixed(std::string& out, int decimals) const {
    int start = 0;
    // Leading zeros, the spare cell among them, are skipped, but one digit before the point is
    // always kept.
    while (start < pointIndex - 1 && buffer[start] == '0')
        ++start;
    out.append(buffer.data() + start, static_cast<std::size_t>(pointIndex - start));
    if (decimals <= 0)
        return;
    out.push_back('.');
    const int available = std::clamp(length - pointIndex, 0, decimals);
    out.append(buffer.data() + pointIndex, static_cast<std::size_t>(available));
    out.append(static_cast<std::size_t>(decimals - available), '0');
}

} // namespace korv
