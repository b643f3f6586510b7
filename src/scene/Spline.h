#pragma once

#include <span>

namespace korv::scene {

// Second derivatives of the natural cubic spline through the values y[i] at t = i (zero at both
// ends), written to `moments`, which has y's size; `work` holds twice that many values. With fewer
// than three values all are zero and the spline is straight. The caller's buffers spare the many
// small lines of a model one allocation each.
void naturalSplineMoments(std::span<const double> y, std::span<double> moments,
                          std::span<double> work);

// The spline's value at t = i + f, 0 <= f <= 1, between values i and i + 1.
double naturalSplineAt(std::span<const double> y, std::span<const double> moments, int i, double f);

} // namespace korv::scene
