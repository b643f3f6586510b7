/*
 * Keeps a line's vertex coordinates as three rows in one buffer, with three moment rows after them
 * when solved, and serves spline samples, bends and magnitudes from them. sample, bend and
 * magnitude read the moment rows, so they need Moments::Solved.
 */
#include "scene/SplineRows.h"

#include <algorithm>
#include <cmath>

namespace korv::scene {

// The vertices must not be empty. A Z that is infinite or NaN is never flat.
SplineRows::SplineRows(const std::vector<QVector3D>& vertices, Moments moments)
    : size_(vertices.size()), buffer_((moments == Moments::Solved ? 6 : 3) * size_),
      flatZ_(std::isfinite(vertices[0].z()) &&
             std::all_of(vertices.begin(), vertices.end(),
                         [&](const QVector3D& v) { return v.z() == vertices[0].z(); })) {
    for (std::size_t v = 0; v < size_; ++v)
        for (int axis = 0; axis < 3; ++axis)
            row(axis)[v] = vertices[v][axis];
    // A flat Z leaves its moment row at zero, because sample never reads it.
    if (moments == Moments::Solved)
        for (int axis = 0; axis < (flatZ_ ? 2 : 3); ++axis)
            naturalSplineMoments(row(axis), row(3 + axis));
}

void SplineRows::sample(const SplineSampling& sampling, int axis, int i,
                        std::span<double> out) const {
    // A spline through equal values is that value everywhere, so the first Z serves every point.
    if (axis == 2 && flatZ_)
        std::fill(out.begin(), out.end(), row(2)[0]);
    else
        sampling.sample(row(axis), row(3 + axis), i, out);
}

double SplineRows::bend(int axis, int i) const {
    const std::span<const double> moments = row(3 + axis);
    return std::max(std::abs(moments[i]), std::abs(moments[i + 1]));
}

double SplineRows::magnitude(int axis) const {
    double largest = 0.0;
    for (const int r : {axis, 3 + axis})
        for (const double value : row(r))
            largest = std::max(largest, std::abs(value));
    return largest;
}

} // namespace korv::scene
