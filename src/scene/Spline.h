#pragma once

#include <vector>

namespace korv::scene {

// Second derivatives of the natural cubic spline through the values y[i] at t = i (zero at both
// ends). With fewer than three values all are zero and the spline is straight.
std::vector<double> naturalSplineMoments(const std::vector<double>& y);

// The spline's value at t = i + f, 0 <= f <= 1, between values i and i + 1.
double naturalSplineAt(const std::vector<double>& y, const std::vector<double>& moments, int i,
                       double f);

} // namespace korv::scene
