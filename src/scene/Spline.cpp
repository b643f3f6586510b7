#include "scene/Spline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korv::scene {

namespace {

// The Thomas algorithm's elimination coefficients of the unit-spaced system below depend only on
// the position, not on the values: worked out once, the solve of each spline is left with one
// division a point.
const std::vector<double>& eliminationCoefficients(std::size_t size) {
    thread_local std::vector<double> c{0.0};
    while (c.size() < size)
        c.push_back(1.0 / (4.0 - c.back()));
    return c;
}

} // namespace

SplineSampling::SplineSampling(int divisions) {
    for (int k = 0; k < divisions; ++k) {
        const double f = double(k) / divisions;
        const double a = 1.0 - f;
        a_.push_back(a);
        f_.push_back(f);
        da_.push_back(a * a * a - a);
        df_.push_back(f * f * f - f);
    }
}

void naturalSplineMoments(std::span<const double> y, std::span<double> moments) {
    const int n = static_cast<int>(y.size());
    std::fill(moments.begin(), moments.end(), 0.0);
    if (n < 3)
        return;
    // Thomas algorithm on m[i-1] + 4 m[i] + m[i+1] = 6 (y[i+1] - 2 y[i] + y[i-1]) for the inner
    // points; the moments hold the eliminated right-hand sides until the back substitution
    // replaces them.
    const std::vector<double>& c = eliminationCoefficients(y.size());
    for (int i = 1; i < n - 1; ++i) {
        const double rhs = 6.0 * (y[i + 1] - 2.0 * y[i] + y[i - 1]);
        moments[i] = (rhs - moments[i - 1]) / (4.0 - c[i - 1]);
    }
    for (int i = n - 2; i >= 1; --i)
        moments[i] = moments[i] - c[i] * moments[i + 1];
}

SplineRange naturalSplineRange(std::span<const double> y) {
    // Between two values the spline is their chord plus (a^3 - a) m[i] / 6 + (f^3 - f) m[i+1] / 6
    // with a = 1 - f, where both cubic factors lie in [-2 / (3 sqrt 3), 0]. The moments solve a
    // system whose diagonal is twice the rest of its row, so none exceeds half the greatest
    // right-hand side, 3 |y[i+1] - 2 y[i] + y[i-1]|. A margin far above the rounding of the solve
    // and of the few operations of a point keeps the computed values inside too.
    constexpr double deepestDip = 0.3849002; // 2 / (3 sqrt 3), rounded up
    double low = y[0], high = y[0], bend = 0.0, size = 0.0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        low = std::min(low, y[i]);
        high = std::max(high, y[i]);
        size = std::max(size, std::abs(y[i]));
        if (i > 0 && i + 1 < y.size())
            bend = std::max(bend, std::abs(y[i + 1] - 2.0 * y[i] + y[i - 1]));
    }
    const double reach = deepestDip * bend * (1.0 + 1e-9) + 1e-9 * size;
    return {low - reach, high + reach};
}

} // namespace korv::scene
