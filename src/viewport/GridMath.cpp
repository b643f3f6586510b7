/*
 * Handles the grid arithmetic of one axis in model units: it reads the spacing text, maps a
 * visible interval to grid indices, and treats as 0 any spacing that would put points fewer than
 * MinGridPixels apart.
 */
#include "viewport/GridMath.h"

#include "platform/NumberParse.h"

#include <algorithm>
#include <cmath>
#include <limits>

double GridSpacing(const QString& text) {
    return korv::parseReal(text.trimmed().toStdString()).value_or(0.0);
}

namespace {

// Truncation towards zero, held inside the range of the index type.
qint64 TruncatedIndex(double value) {
    // Half of the qint64 maximum keeps the clamped double well inside the range of the cast.
    constexpr double limit = double(std::numeric_limits<qint64>::max() / 2);
    return qint64(std::trunc(std::clamp(value, -limit, limit)));
}

} // namespace

GridIndexRange GridIndices(double low, double high, double spacing) {
    // For example, low -2.5, high 7 and spacing 2 give trunc(-1.25) = -1 and trunc(3.5) = 3, so
    // the indices run from -1 to 3.
    if (spacing == 0.0 || std::isnan(spacing))
        return {0, 0};
    return {TruncatedIndex(low / spacing), TruncatedIndex(high / spacing)};
}

bool GridTooDense(double spacing, double unitsPerPixel) {
    // For example, spacing 0.5 at 0.25 units per pixel is 2 pixels, which is below 3, so the grid
    // is too dense.
    return spacing != 0.0 && std::abs(spacing) / unitsPerPixel < MinGridPixels;
}

double DrawnGridSpacing(double spacing, double unitsPerPixel) {
    return GridTooDense(spacing, unitsPerPixel) ? 0.0 : spacing;
}

double SnapToGrid(double value, double spacing) {
    // For example, 7 with spacing 2 gives nearbyint(3.5) = 4 under the default rounding, so the
    // result is 8.
    return std::nearbyint(value / spacing) * spacing;
}
