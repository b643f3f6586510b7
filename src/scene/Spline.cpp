#include "scene/Spline.h"

namespace korv::scene {

std::vector<double> naturalSplineMoments(const std::vector<double>& y) {
    const int n = static_cast<int>(y.size());
    std::vector<double> m(y.size(), 0.0);
    if (n < 3)
        return m;
    // Thomas algorithm on the unit-spaced system m[i-1] + 4 m[i] + m[i+1] = 6 (y[i+1] - 2 y[i] +
    // y[i-1]) for the inner points.
    std::vector<double> c(y.size(), 0.0);
    std::vector<double> d(y.size(), 0.0);
    for (int i = 1; i < n - 1; ++i) {
        const double rhs = 6.0 * (y[i + 1] - 2.0 * y[i] + y[i - 1]);
        const double denom = 4.0 - c[i - 1];
        c[i] = 1.0 / denom;
        d[i] = (rhs - d[i - 1]) / denom;
    }
    for (int i = n - 2; i >= 1; --i)
        m[i] = d[i] - c[i] * m[i + 1];
    return m;
}

double naturalSplineAt(const std::vector<double>& y, const std::vector<double>& moments, int i,
                       double f) {
    const double a = 1.0 - f;
    return a * y[i] + f * y[i + 1] +
           ((a * a * a - a) * moments[i] + (f * f * f - f) * moments[i + 1]) / 6.0;
}

} // namespace korv::scene
