#pragma once

#include "scene/Spline.h"

#include <QVector3D>
#include <span>
#include <vector>

namespace korv::scene {

// The coordinates of a line's vertices, one row for each of X, Y and Z, in one buffer, and the
// moments of the natural spline through each row when they are asked for. The result lines of a
// plane frame lie at one depth: a spline through equal values is that value at every point, so
// then its Z is neither solved for nor sampled.
class SplineRows {
public:
    enum class Moments { LeftOut, Solved };

    SplineRows(const std::vector<QVector3D>& vertices, Moments moments);

    // The values of one axis between vertices i and i + 1, as sampling.sample gives them.
    void sample(const SplineSampling& sampling, int axis, int i, std::span<double> out) const;
    SplineRange range(int axis) const { return naturalSplineRange(row(axis)); }
    // The most the second derivative of X (axis 0) or Y (axis 1) reaches between vertices i and
    // i + 1, per unit of the spline's parameter: it runs straight from one moment to the next.
    double bend(int axis, int i) const;
    // The greatest magnitude of the values and moments of X or Y, which their rounding scales.
    double magnitude(int axis) const;

private:
    std::span<double> row(int r) {
        return std::span(buffer_).subspan(std::size_t(r) * size_, size_);
    }
    std::span<const double> row(int r) const {
        return std::span(buffer_).subspan(std::size_t(r) * size_, size_);
    }

    std::size_t size_;
    std::vector<double> buffer_;
    bool flatZ_;
};

} // namespace korv::scene
