#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace korv::scene {

// Second derivatives of the natural cubic spline through the values y[i] at t = i (zero at both
// ends), written to `moments`, which has y's size. With fewer than three values all are zero and
// the spline is straight. The caller's buffer spares the many small lines of a model their
// allocations.
void naturalSplineMoments(std::span<const double> y, std::span<double> moments);

// The spline's values at t = i + k / divisions, k = 0 .. divisions - 1, between values i and i + 1.
// Their weights are the same for every segment of every spline: worked out once, and laid out so
// that the values of a segment are worked out side by side.
class SplineSampling {
public:
    explicit SplineSampling(int divisions);

    // The values between values i and i + 1 into `out`, which holds `divisions` of them.
    void sample(std::span<const double> y, std::span<const double> moments, int i,
                std::span<double> out) const {
        const double y0 = y[i], y1 = y[i + 1], m0 = moments[i], m1 = moments[i + 1];
        for (std::size_t k = 0; k < a_.size(); ++k)
            out[k] = a_[k] * y0 + f_[k] * y1 + (da_[k] * m0 + df_[k] * m1) / 6.0;
    }

private:
    // At f = k / divisions: a = 1 - f, and the cubic factors a^3 - a and f^3 - f of the moments.
    std::vector<double> a_, f_, da_, df_;
};

// Bounds of every value SplineSampling::sample gives between the first and the last of the values,
// found from the values alone, without the moments. Rounded to float they still hold those values
// rounded to float.
struct SplineRange {
    double low;
    double high;
};
SplineRange naturalSplineRange(std::span<const double> y);

} // namespace korv::scene
