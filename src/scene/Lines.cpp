#include "scene/Lines.h"

#include "scene/Spline.h"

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
    pathValid_ = false;
    geometryChanged();
}

void Lines::setVertex(int index, const QVector3D& point) {
    auto& vertex = vertices_.at(static_cast<std::size_t>(index));
    if (vertex == point)
        return;
    vertex = point;
    pathValid_ = false;
    geometryChanged();
}

void Lines::clearVertices() {
    if (vertices_.empty())
        return;
    vertices_.clear();
    vertexColors_.clear();
    pathValid_ = false;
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
    pathValid_ = false;
    geometryChanged();
}

void Lines::setUseVertexColors(bool use) {
    useVertexColors_ = use;
}

void Lines::setStipple(std::uint16_t pattern) {
    stipple_ = pattern;
}

const std::vector<QVector3D>& Lines::path() const {
    return currentPath().points;
}

const std::vector<Color>& Lines::pathColors() const {
    return currentPath().colors;
}

const Lines::Path& Lines::currentPath() const {
    if (!path_)
        path_ = std::make_unique<Path>();
    if (!pathValid_)
        rebuildPath();
    return *path_;
}

void Lines::rebuildPath() const {
    auto& [points, colors] = *path_;
    points.clear();
    colors.clear();
    pathValid_ = true;
    const int n = vertexCount();
    if (n < 2)
        return;
    if (splineMode_ == SplineMode::Straight || n < 3) {
        points = vertices_;
        for (int i = 0; i < n; ++i)
            colors.push_back(vertexColor(i));
        return;
    }
    std::vector<double> xs, ys, zs;
    for (const QVector3D& v : vertices_) {
        xs.push_back(v.x());
        ys.push_back(v.y());
        zs.push_back(v.z());
    }
    const auto mx = naturalSplineMoments(xs);
    const auto my = naturalSplineMoments(ys);
    const auto mz = naturalSplineMoments(zs);
    points.reserve(static_cast<std::size_t>((n - 1) * divisionsPerSegment + 1));
    for (int i = 0; i < n - 1; ++i) {
        for (int k = 0; k < divisionsPerSegment; ++k) {
            const double f = double(k) / divisionsPerSegment;
            points.emplace_back(naturalSplineAt(xs, mx, i, f), naturalSplineAt(ys, my, i, f),
                                naturalSplineAt(zs, mz, i, f));
            colors.push_back(blend(vertexColor(i), vertexColor(i + 1), float(f)));
        }
    }
    points.push_back(vertices_.back());
    colors.push_back(vertexColor(n - 1));
}

} // namespace korv::scene
