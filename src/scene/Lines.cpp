/*
 * Keeps a polyline's vertices, with one colour per vertex only once colours differ, and turns them
 * into the drawn path. A straight path is the vertex list itself; a spline's is sampled segment by
 * segment, and pathPoint() and pathColor() give single entries by the same index. Setters return
 * early on unchanged values.
 */
#include "scene/Lines.h"

#include "scene/SplineRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

namespace korv::scene {

namespace {

// Per-channel linear blend, alpha included: f = 0 gives from, f = 1 gives to.
Color blend(const Color& from, const Color& to, float f) {
    return {from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f,
            from.b + (to.b - from.b) * f, from.a + (to.a - from.a) * f};
}

} // namespace

void Lines::addVertex(const QVector3D& point) {
    addVertex(point, color_);
}

const Color& Lines::vertexColor(int index) const {
    const auto i = static_cast<std::size_t>(index);
    if (i >= vertices_.size())
        throw std::out_of_range("Lines::vertexColor");
    return vertexColors_.empty() ? sharedVertexColor_ : vertexColors_[i];
}

void Lines::addVertex(const QVector3D& point, const Color& color) {
    // The first vertex sets the shared colour; the first differing colour after it expands the
    // shared colour into a list for the vertices so far, and from then each vertex appends its
    // own.
    if (vertices_.empty())
        sharedVertexColor_ = color;
    else if (vertexColors_.empty() && color != sharedVertexColor_)
        vertexColors_.assign(vertices_.size(), sharedVertexColor_);
    if (!vertexColors_.empty())
        vertexColors_.push_back(color);
    vertices_.push_back(point);
    geometryChanged();
}

void Lines::setVertex(int index, const QVector3D& point) {
    auto& vertex = vertices_.at(static_cast<std::size_t>(index));
    if (vertex == point)
        return;
    vertex = point;
    geometryChanged();
}

void Lines::clearVertices() {
    if (vertices_.empty())
        return;
    vertices_.clear();
    vertexColors_.clear();
    geometryChanged();
}

void Lines::setVertices(std::vector<QVector3D> points) {
    if (vertices_.empty() && points.empty())
        return;
    vertices_ = std::move(points);
    vertexColors_.clear();
    // Vertices set without colours all take the line's current colour.
    sharedVertexColor_ = color_;
    geometryChanged();
}

void Lines::setVertices(std::vector<QVector3D> points, const std::vector<Color>& colors) {
    setVertices(std::move(points));
    if (colors.empty())
        return;
    sharedVertexColor_ = colors.front();
    // A list whose colours all equal the first is dropped in favour of sharing that colour.
    if (std::any_of(colors.begin(), colors.end(),
                    [&](const Color& c) { return c != sharedVertexColor_; }))
        vertexColors_ = colors;
}

void Lines::setColor(const Color& color) {
    if (color_ == color)
        return;
    color_ = color;
    appearanceChanged();
}

void Lines::setWidth(float pixels) {
    if (width_ == pixels)
        return;
    width_ = pixels;
    geometryChanged();
}

void Lines::setSplineMode(SplineMode mode) {
    if (splineMode_ == mode)
        return;
    splineMode_ = mode;
    geometryChanged();
}

void Lines::setUseVertexColors(bool use) {
    if (useVertexColors_ == use)
        return;
    useVertexColors_ = use;
    appearanceChanged();
}

void Lines::setStipple(std::uint16_t pattern) {
    if (stipple_ == pattern)
        return;
    stipple_ = pattern;
    appearanceChanged();
}

const SplineSampling& Lines::pathSampling() {
    static const SplineSampling sampling(divisionsPerSegment);
    return sampling;
}

bool Lines::drawnAsSpline() const {
    return splineMode_ == SplineMode::CubicSpline && vertexCount() >= 3;
}

const std::vector<QVector3D>& Lines::path(std::vector<QVector3D>& buffer) const {
    // A straight line of two or more vertices returns its own list and leaves buffer alone; every
    // other case returns the cleared buffer, filled only for a spline.
    if (!drawnAsSpline() && vertexCount() >= 2)
        return vertices_;
    buffer.clear();
    if (!drawnAsSpline())
        return buffer;
    const SplineSampling& sampling = pathSampling();
    const SplineRows rows(vertices_, SplineRows::Moments::Solved);
    const int n = vertexCount();
    // Ten points per segment plus the last vertex: 4 vertices give 3 * 10 + 1 = 31.
    buffer.reserve(static_cast<std::size_t>((n - 1) * divisionsPerSegment + 1));
    std::array<std::array<double, divisionsPerSegment>, 3> values;
    for (int i = 0; i < n - 1; ++i) {
        for (int axis = 0; axis < 3; ++axis)
            rows.sample(sampling, axis, i, values[std::size_t(axis)]);
        for (std::size_t k = 0; k < divisionsPerSegment; ++k)
            buffer.emplace_back(float(values[0][k]), float(values[1][k]), float(values[2][k]));
    }
    buffer.push_back(vertices_.back());
    return buffer;
}

QVector3D Lines::pathPoint(const SplineRows& rows, int index) const {
    // index / 10 picks the segment: on a 4-vertex line index 23 is point 3 of segment 2, and index
    // 30 is the last vertex.
    const int i = index / divisionsPerSegment;
    if (i == vertexCount() - 1)
        return vertices_.back();
    std::array<std::array<double, divisionsPerSegment>, 3> values;
    for (int axis = 0; axis < 3; ++axis)
        rows.sample(pathSampling(), axis, i, values[std::size_t(axis)]);
    const auto k = std::size_t(index % divisionsPerSegment);
    return {float(values[0][k]), float(values[1][k]), float(values[2][k])};
}

Color Lines::pathColor(int index) const {
    // A straight path's points are the vertices, so index is a vertex index.
    if (!drawnAsSpline())
        return vertexColor(index);
    const int i = index / divisionsPerSegment;
    // Only the path's final point falls in segment n - 1; elsewhere the colour blends, index 23
    // taking 0.3 of the way from vertex 2's colour to vertex 3's.
    if (i == vertexCount() - 1 && index % divisionsPerSegment == 0)
        return vertexColor(i);
    const double f = double(index % divisionsPerSegment) / divisionsPerSegment;
    return blend(vertexColor(i), vertexColor(i + 1), float(f));
}

std::optional<Lines::Extent> Lines::pathExtent() const {
    if (vertexCount() < 2)
        return std::nullopt;
    Extent extent;
    if (drawnAsSpline()) {
        // A spline's box and top z come from the per-axis ranges of its rows, not from sampled
        // points.
        const SplineRows rows(vertices_, SplineRows::Moments::LeftOut);
        const SplineRange x = rows.range(0), y = rows.range(1), z = rows.range(2);
        extent.box = {float(x.low), float(y.low), float(x.high), float(y.high)};
        extent.maxZ = float(z.high);
        return extent;
    }
    extent.box = Box::around(vertices_[0].toPointF(), vertices_[0].toPointF());
    extent.maxZ = vertices_[0].z();
    for (const QVector3D& v : vertices_) {
        extent.box.include(v.toPointF());
        extent.maxZ = std::max(extent.maxZ, v.z());
    }
    return extent;
}

} // namespace korv::scene
