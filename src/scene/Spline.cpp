#include "scene/Spline.h"

#include <algorithm>

namespace korv::scene {

void naturalSplineMoments(std::span<const double> y, std::span<double> moments,
                          std::span<double> work) {
    const int n = static_cast<int>(y.size());
    std::fill(moments.begin(), moments.end(), 0.0);
    if (n < 3)
        return;
    // Thomas algorithm on the unit-spaced system m[i-1] + 4 m[i] + m[i+1] = 6 (y[i+1] - 2 y[i] +
    // y[i-1]) for the inner points.
    const std::span<double> c = work.first(y.size());
    const std::span<double> d = work.subspan(y.size(), y.size());
    c[0] = d[0] = 0.0;
    for (int i = 1; i < n - 1; ++i) {
        const double rhs = 6.0 * (y[i + 1] - 2.0 * y[i] + y[i - 1]);
        const double denom = 4.0 - c[i - 1];
        c[i] = 1.0 / denom;
        d[i] = (rhs - d[i - 1]) / denom;
    }
    for (int i = n - 2; i >= 1; --i)
        moments[i] = d[i] - c[i] * moments[i + 1];
}

double naturalSplineAt(std::span<const double> y, std::span<const double> moments, int i,
                       double f) {
    const double a = 1.0 - f;
    return a * y[i] + f * y[i + 1] +
           ((a * a * a - a) * moments[i] + (f * f * f - f) * moments[i + 1]) / 6.0;
}

} // namespace korv::scene
