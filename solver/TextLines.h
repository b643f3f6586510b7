#pragma once

#include "NumberText.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace quenoro {

// Lines of numbers parted by one blank, made in memory. Its store grows without being cleared
// first: the result files are hundreds of megabytes of this text.
class TextLines {
public:
    TextLines& integer(long long value) {
        close(writeInteger(field(integerRoom), value));
        return *this;
    }
    TextLines& number(double value) {
        close(writeNumber(field(numberRoom), value));
        return *this;
    }
    TextLines& fields(std::string_view text) { // fields already made into text
        close(copy(text, field(text.size())));
        return *this;
    }
    TextLines& line(std::string_view text) { // ends the line with `text`, put on without a blank
        close(copy(text, room(text.size())));
        return endLine();
    }
    TextLines& endLine() {
        *room(1) = '\n';
        ++used;
        lineOpen = false;
        return *this;
    }

    std::string_view text() const { return {store.get(), used}; }
    void reserve(std::size_t size) {
        if (capacity < size)
            grow(size - used);
    }
    void clear() {
        used = 0;
        lineOpen = false;
    }

private:
    // Where `size` more characters go.
    char* room(std::size_t size) {
        if (capacity - used < size)
            grow(size);
        return store.get() + used;
    }
    // Where a field of at most `size` characters goes, after the blank that parts it from the
    // one before on its line.
    char* field(std::size_t size) {
        char* at = room(size + 1);
        if (lineOpen)
            *at++ = ' ';
        return at;
    }
    void close(char* end) {
        used = static_cast<std::size_t>(end - store.get());
        lineOpen = true;
    }
    static char* copy(std::string_view text, char* at);
    void grow(std::size_t size);

    std::unique_ptr<char[]> store;
    std::size_t capacity = 0;
    std::size_t used = 0;
    bool lineOpen = false; // a field is on the current line already
};

} // namespace quenoro
