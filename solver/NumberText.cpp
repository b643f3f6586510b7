#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace quenoro {

char* writeNumber(char* out, double value) {
    if (value == 0)
        value = 0; // no "-0"
    char* last = std::to_chars(out, out + numberRoom, value).ptr;
    // Only an exponent has a "+", and it comes after the mantissa's few digits.
    char* plus = std::find(out, last, '+');
    if (plus != last) {
        std::memmove(plus, plus + 1, static_cast<std::size_t>(last - plus - 1));
        --last;
    }
    return last;
}

char* writeInteger(char* out, long long value) {
    return std::to_chars(out, out + integerRoom, value).ptr;
}

} // namespace quenoro
