#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace quenoro {

void appendNumber(std::string& out, double value) {
    if (value == 0)
        value = 0; // no "-0"
    // Written in place: the result files hold tens of millions of numbers.
    constexpr std::size_t room = 32;
    const std::size_t start = out.size();
    out.resize(start + room);
    char* first = out.data() + start;
    char* last = std::to_chars(first, first + room, value).ptr;
    char* plus = std::find(first, last, '+'); // only ever that of an exponent
    if (plus != last) {
        std::memmove(plus, plus + 1, static_cast<std::size_t>(last - plus - 1));
        --last;
    }
    out.resize(static_cast<std::size_t>(last - out.data()));
}

void appendInteger(std::string& out, long long value) {
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

} // namespace quenoro
