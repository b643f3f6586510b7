#pragma once

#include <cmath>
#include <string_view>

namespace korv {

// The text of a value that has no digits: infinities and NaN, which masked floating-point
// exceptions let through into results.
inline std::string_view nonFiniteText(double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace korv
