/*
 * Out-of-line helpers of TextLines that copy text into its store and grow it.
 */
#include "TextLines.h"

#include <algorithm>
#include <cstring>

namespace quenoro {

char* TextLines::copy(std::string_view text, char* at) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

void TextLines::grow(std::size_t size) {
    // Capacity at least doubles and is never below used + size or 4096.
    capacity = std::max({capacity * 2, used + size, std::size_t{1} << 12});
    std::unique_ptr<char[]> larger(new char[capacity]);
    if (used > 0)
        std::memcpy(larger.get(), store.get(), used);
    store = std::move(larger);
}

} // namespace quenoro
