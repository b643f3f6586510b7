#pragma once

#include <span>

namespace korv::scene {

// Second derivatives of the natural cubic spline through the values y[i] at t = i (zero at both
// ends), written to `moments`, which has y's size. With fewer than three values all are zero and
// the spline is straight. The caller's buffer spares the many small lines of a model their
// allocations.
void naturalSplineMoments(std::span<const double> y, std::span<double> moments);

// The weights of the spline's value at t = i + f, 0 <= f <= 1, between values i and i + 1: the
// same for every i and every spline, so that many points at one f are worked out cheaply.
struct SplineWeights {
    explicit SplineWeights(double t) : a(1.0 - t), f(t), da(a * a * a - a), df(f * f * f - f) {}

    double at(std::span<const double> y, std::span<const double> moments, int i) const {
        return a * y[i] + f * y[i + 1] + (da * moments[i] + df * moments[i + 1]) / 6.0;
    }

    double a, f, da, df;
};

// Bounds of every value SplineWeights::at gives between the first and the last of the values,
// found from the values alone, without the moments. Rounded to float they still hold those values
// rounded to float.
struct SplineRange {
    double low;
    double high;
};
SplineRange naturalSplineRange(std::span<const double> y);

} // namespace korv::scene
