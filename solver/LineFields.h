#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quenoro {

// One line of the input file cut at its commas, each field without its surrounding blanks. The
// conversions reject anything that is not entirely a finite number and name the line in the
// reason. The fields are kept in place, without an allocation for each of the file's millions
// of lines: no line of a valid file has more than `capacity`, and those beyond it are counted.
class LineFields {
public:
    static constexpr std::size_t capacity = 8;

    LineFields(std::string_view line, int lineNumber);

    std::size_t size() const { return count; }
    void expectCount(std::size_t expected) const;

    double real(std::size_t index) const;
    int integer(std::size_t index) const;
    bool flag(std::size_t index) const; // 0 or 1
    std::string_view text(std::size_t index) const;

    [[noreturn]] void fail(const std::string& what) const;

private:
    std::array<std::string_view, capacity> fields{};
    std::size_t count = 0;
    int line;
};

// Throws SolverError naming the input file's line.
[[noreturn]] void failAt(int lineNumber, const std::string& what);

double parseReal(std::string_view text, int lineNumber);
int parseInteger(std::string_view text, int lineNumber);
std::string_view trimBlanks(std::string_view text);

} // namespace quenoro
