#include "NumberText.h"

#include <array>
#include <charconv>

namespace quenoro {

void appendNumber(std::string& out, double value) {
    if (value == 0)
        value = 0; // no "-0"
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    for (const char* c = buffer.data(); c != result.ptr; ++c)
        if (*c != '+')
            out.push_back(*c);
}

void appendInteger(std::string& out, long long value) {
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

} // namespace quenoro
