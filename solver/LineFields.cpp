/*
 * Cuts one line of the input file into comma-separated fields and converts them, turning every
 * rejected value into a SolverError that names the line. LineFields keeps views into the caller's
 * text, so that text must outlive it.
 */
#include "LineFields.h"

#include "SolverError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace quenoro {

void failAt(int lineNumber, const std::string& what) {
    throw SolverError("default.lib, linha " + std::to_string(lineNumber) + ": " + what);
}

std::string_view trimBlanks(std::string_view text) {
    // Empty or all-blank text gives an empty view, which the parsers then reject.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

double parseReal(std::string_view text, int lineNumber) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // `ptr != end` rejects trailing characters such as "1.5m"; `isfinite` rejects the "inf" and
    // "nan" that from_chars accepts.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        failAt(lineNumber, "'" + std::string(text) + "' não é um número");
    return value;
}

int parseInteger(std::string_view text, int lineNumber) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 0)
        failAt(lineNumber, "'" + std::string(text) + "' não é um inteiro não negativo");
    return value;
}

LineFields::LineFields(std::string_view text, int lineNumber) : line(lineNumber) {
    std::size_t start = 0;
    while (true) {
        // At the last field `comma` is npos and substr takes the rest, so "1, 2,,3" gives four
        // fields "1", "2", "", "3".
        const auto comma = text.find(',', start);
        if (count < capacity)
            fields[count] = trimBlanks(text.substr(start, comma - start));
        ++count;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
}

void LineFields::expectCount(std::size_t expected) const {
    if (count != expected)
        fail("esperados " + std::to_string(expected) + " campos, encontrados " +
             std::to_string(count));
}

std::string_view LineFields::text(std::size_t index) const {
    // Only stored fields are reachable; an index at or past `capacity` throws even when `count` is
    // larger.
    if (index >= std::min(count, capacity))
        throw std::out_of_range("LineFields::text");
    return fields[index];
}

double LineFields::real(std::size_t index) const {
    return parseReal(text(index), line);
}

int LineFields::integer(std::size_t index) const {
    return parseInteger(text(index), line);
}

bool LineFields::flag(std::size_t index) const {
    const int value = integer(index);
    // Negatives were already rejected by `integer`, so only values above 1 remain to check.
    if (value > 1)
        fail("um indicador deve ser 0 ou 1, encontrado " + std::to_string(value));
    return value == 1;
}

void LineFields::fail(const std::string& what) const {
    failAt(line, what);
}

} // namespace quenoro
