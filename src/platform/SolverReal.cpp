#include "platform/SolverReal.h"

#include "platform/DecimalDigits.h"
#include "platform/NonFinite.h"

#include <cmath>

namespace korv {

namespace {

constexpr int fieldDecimals = 10;

void appendDigits(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += nonFiniteText(value);
        return;
    }
    const double magnitude = std::fabs(value);
    DecimalDigits digits(magnitude);
    if (magnitude < 10)
        digits.roundToDecimals(17);
    else
        digits.roundToSignificant(18);
    digits.roundToDecimals(fieldDecimals);
    if (value < 0)
        out.push_back('-');
    digits.appendFixed(out, fieldDecimals);
}

} // namespace

void appendSolverReal(std::string& out, double value, int width) {
    const std::size_t start = out.size();
    appendDigits(out, value);
    const std::size_t written = out.size() - start;
    if (written < static_cast<std::size_t>(width))
        out.insert(start, static_cast<std::size_t>(width) - written, ' ');
}

} // namespace korv
