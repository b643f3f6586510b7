#include "viewport/ZoomStep.h"

#include <cmath>

namespace {

// How many times the value must be multiplied by 10 to reach 1 or more.
int ShiftsUpToOne(double value) {
    int shifts = 0;
    while (value < 1.0) {
        value *= 10.0;
        ++shifts;
    }
    return shifts;
}

} // namespace

double ZoomStepFor(float sceneScale) {
    double s = sceneScale;
    if (!std::isfinite(s) || s <= 0.0)
        return 0.0;
    if (s >= 1.0) {
        int digits = 0;
        while (s >= 1.0) {
            s /= 10.0;
            ++digits;
        }
        return std::pow(10.0, digits - 2);
    }
    // Rounded to two significant digits first, so that 0.0996 steps like 0.1.
    const double shift = std::pow(10.0, ShiftsUpToOne(s) + 1);
    const double rounded = std::nearbyint(s * shift) / shift;
    return std::pow(10.0, -ShiftsUpToOne(rounded) - 1);
}
