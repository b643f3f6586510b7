#include "results/ColorScale.h"

#include <cmath>

RampColor ColorScale(double max, double min, double value) {
    // With max equal to min the division gives an infinity, or not-a-number for value == min.
    const double t = (value - min) / (max - min);
    if (t < 0 || std::isnan(t))
        return {1, 0, 0};
    if (t < 0.25)
        return {1, 4 * t, 0};
    if (t < 0.5)
        return {4 * (0.5 - t), 1, 0};
    if (t < 0.75)
        return {0, 1, 4 * (t - 0.5)};
    if (t <= 1)
        return {0, 4 * (1 - t), 1};
    return {0, 0, 1};
}
