#include "scene/Lines.h"

#include "scene/Spline.h"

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

void Lines::addVertex(const QVector3D& point, const Color& color) {
    vertices_.push_back(point);
    vertexColors_.push_back(color);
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
    if (!pathValid_)
        rebuildPath();
    return path_;
}

const std::vector<Color>& Lines::pathColors() const {
    if (!pathValid_)
        rebuildPath();
    return pathColors_;
}

void Lines::rebuildPath() const {
    path_.clear();
    pathColors_.clear();
    pathValid_ = true;
    const int n = vertexCount();
    if (n < 2)
        return;
    if (splineMode_ == SplineMode::Straight || n < 3) {
        path_ = vertices_;
        pathColors_ = vertexColors_;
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
    path_.reserve(static_cast<std::size_t>((n - 1) * divisionsPerSegment + 1));
    for (int i = 0; i < n - 1; ++i) {
        for (int k = 0; k < divisionsPerSegment; ++k) {
            const double f = double(k) / divisionsPerSegment;
            path_.emplace_back(naturalSplineAt(xs, mx, i, f), naturalSplineAt(ys, my, i, f),
                               naturalSplineAt(zs, mz, i, f));
            pathColors_.push_back(blend(vertexColors_[i], vertexColors_[i + 1], float(f)));
        }
    }
    path_.push_back(vertices_.back());
    pathColors_.push_back(vertexColors_.back());
}

} // namespace korv::scene
