#include "scene/Lines.h"

#include "scene/Spline.h"

#include <array>
#include <span>
#include <stdexcept>

namespace korv::scene {

namespace {

constexpr int divisionsPerSegment = 10;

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
    if (vertices_.empty())
        sharedVertexColor_ = color;
    else if (vertexColors_.empty() && color != sharedVertexColor_)
        vertexColors_.assign(vertices_.size(), sharedVertexColor_);
    if (!vertexColors_.empty())
        vertexColors_.push_back(color);
    vertices_.push_back(point);
    pointsValid_ = colorsValid_ = false;
    geometryChanged();
}

void Lines::setVertex(int index, const QVector3D& point) {
    auto& vertex = vertices_.at(static_cast<std::size_t>(index));
    if (vertex == point)
        return;
    vertex = point;
    pointsValid_ = colorsValid_ = false;
    geometryChanged();
}

void Lines::clearVertices() {
    if (vertices_.empty())
        return;
    vertices_.clear();
    vertexColors_.clear();
    pointsValid_ = colorsValid_ = false;
    geometryChanged();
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
    pointsValid_ = colorsValid_ = false;
    geometryChanged();
}

void Lines::setUseVertexColors(bool use) {
    useVertexColors_ = use;
}

void Lines::setStipple(std::uint16_t pattern) {
    stipple_ = pattern;
}

const std::vector<QVector3D>& Lines::path() const {
    if (!pointsValid_)
        rebuildPoints();
    return pathStorage().points;
}

const std::vector<Color>& Lines::pathColors() const {
    if (!colorsValid_)
        rebuildColors();
    return pathStorage().colors;
}

Lines::Path& Lines::pathStorage() const {
    if (!path_)
        path_ = std::make_unique<Path>();
    return *path_;
}

void Lines::rebuildPoints() const {
    std::vector<QVector3D>& points = pathStorage().points;
    points.clear();
    pointsValid_ = true;
    const int n = vertexCount();
    if (n < 2)
        return;
    if (splineMode_ == SplineMode::Straight || n < 3) {
        points = vertices_;
        return;
    }
    // The three coordinates, their moments and the solver's work rows share one buffer.
    const std::size_t size = vertices_.size();
    std::vector<double> buffer(8 * size);
    const std::span<double> all(buffer);
    const std::array<std::span<double>, 3> values{all.subspan(0, size), all.subspan(size, size),
                                                  all.subspan(2 * size, size)};
    const std::array<std::span<double>, 3> moments{
        all.subspan(3 * size, size), all.subspan(4 * size, size), all.subspan(5 * size, size)};
    const std::span<double> work = all.subspan(6 * size);
    for (std::size_t v = 0; v < size; ++v)
        for (int axis = 0; axis < 3; ++axis)
            values[axis][v] = vertices_[v][axis];
    for (int axis = 0; axis < 3; ++axis)
        naturalSplineMoments(values[axis], moments[axis], work);
    points.reserve(static_cast<std::size_t>((n - 1) * divisionsPerSegment + 1));
    for (int i = 0; i < n - 1; ++i) {
        for (int k = 0; k < divisionsPerSegment; ++k) {
            const double f = double(k) / divisionsPerSegment;
            points.emplace_back(naturalSplineAt(values[0], moments[0], i, f),
                                naturalSplineAt(values[1], moments[1], i, f),
                                naturalSplineAt(values[2], moments[2], i, f));
        }
    }
    points.push_back(vertices_.back());
}

void Lines::rebuildColors() const {
    std::vector<Color>& colors = pathStorage().colors;
    colors.clear();
    colorsValid_ = true;
    const int n = vertexCount();
    if (n < 2)
        return;
    if (splineMode_ == SplineMode::Straight || n < 3) {
        for (int i = 0; i < n; ++i)
            colors.push_back(vertexColor(i));
        return;
    }
    colors.reserve(static_cast<std::size_t>((n - 1) * divisionsPerSegment + 1));
    for (int i = 0; i < n - 1; ++i)
        for (int k = 0; k < divisionsPerSegment; ++k)
            colors.push_back(
                blend(vertexColor(i), vertexColor(i + 1), float(double(k) / divisionsPerSegment)));
    colors.push_back(vertexColor(n - 1));
}

} // namespace korv::scene
