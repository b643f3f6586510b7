#include "scene/Lines.h"

#include "scene/Spline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

namespace korv::scene {

namespace {

constexpr int divisionsPerSegment = 10;

Color blend(const Color& from, const Color& to, float f) {
    return {from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f,
            from.b + (to.b - from.b) * f, from.a + (to.a - from.a) * f};
}

// The coordinates of a line's vertices, one row for each of X, Y and Z, in one buffer, and the
// moments of the natural spline through each row when they are asked for. The result lines of a
// plane frame lie at one depth: a spline through equal values is that value at every point, so
// then its Z is neither solved for nor sampled.
class SplineRows {
public:
    enum class Moments { LeftOut, Solved };

    SplineRows(const std::vector<QVector3D>& vertices, Moments moments)
        : size_(vertices.size()), buffer_((moments == Moments::Solved ? 6 : 3) * size_),
          flatZ_(std::isfinite(vertices[0].z()) &&
                 std::all_of(vertices.begin(), vertices.end(),
                             [&](const QVector3D& v) { return v.z() == vertices[0].z(); })) {
        for (std::size_t v = 0; v < size_; ++v)
            for (int axis = 0; axis < 3; ++axis)
                row(axis)[v] = vertices[v][axis];
        if (moments == Moments::Solved)
            for (int axis = 0; axis < (flatZ_ ? 2 : 3); ++axis)
                naturalSplineMoments(row(axis), row(3 + axis));
    }

    void sample(const SplineSampling& sampling, int axis, int i, std::span<double> out) const {
        if (axis == 2 && flatZ_)
            std::fill(out.begin(), out.end(), row(2)[0]);
        else
            sampling.sample(row(axis), row(3 + axis), i, out);
    }
    SplineRange range(int axis) const { return naturalSplineRange(row(axis)); }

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
    sharedVertexColor_ = color_;
    geometryChanged();
}

void Lines::setVertices(std::vector<QVector3D> points, const std::vector<Color>& colors) {
    setVertices(std::move(points));
    if (colors.empty())
        return;
    sharedVertexColor_ = colors.front();
    if (std::any_of(colors.begin(), colors.end(),
                    [&](const Color& c) { return c != sharedVertexColor_; }))
        vertexColors_ = colors;
}

void Lines::setColor(const Color& color) {
    color_ = color;
}

void Lines::setWidth(float pixels) {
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
    useVertexColors_ = use;
}

void Lines::setStipple(std::uint16_t pattern) {
    stipple_ = pattern;
}

bool Lines::drawnAsSpline() const {
    return splineMode_ == SplineMode::CubicSpline && vertexCount() >= 3;
}

const std::vector<QVector3D>& Lines::path(std::vector<QVector3D>& buffer) const {
    if (!drawnAsSpline() && vertexCount() >= 2)
        return vertices_;
    buffer.clear();
    if (!drawnAsSpline())
        return buffer;
    static const SplineSampling sampling(divisionsPerSegment);
    const SplineRows rows(vertices_, SplineRows::Moments::Solved);
    const int n = vertexCount();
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

Color Lines::pathColor(int index) const {
    if (!drawnAsSpline())
        return vertexColor(index);
    const int i = index / divisionsPerSegment;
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
