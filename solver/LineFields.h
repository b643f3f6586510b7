#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenoro {

// One line of the input file cut at its commas, each field without its surrounding blanks. The
// conversions reject anything that is not entirely a finite number and name the line in the
// reason.
class LineFields {
public:
    LineFields(std::string_view line, int lineNumber);

    std::size_t size() const { return fields.size(); }
    void expectCount(std::size_t count) const;

    double real(std::size_t index) const;
    int integer(std::size_t index) const;
    bool flag(std::size_t index) const; // 0 or 1
    std::string_view text(std::size_t index) const { return fields.at(index); }

    [[noreturn]] void fail(const std::string& what) const;

private:
    std::vector<std::string_view> fields;
    int line;
};

// Throws SolverError naming the input file's line.
[[noreturn]] void failAt(int lineNumber, const std::string& what);

double parseReal(std::string_view text, int lineNumber);
int parseInteger(std::string_view text, int lineNumber);
std::string_view trimBlanks(std::string_view text);

} // namespace quenoro
