#pragma once

#include "scene/Color.h"
#include "scene/Object.h"
#include "scene/Shapes.h"

#include <QPointF>
#include <cstdint>
#include <optional>
#include <vector>

namespace korv::scene {

class SplineRows;
class SplineSampling;

enum class SplineMode {
    Straight,    // segments from vertex to vertex
    CubicSpline, // a natural cubic spline through the vertices
};

// A polyline through its vertices (X, Y, Z as 32-bit floats, in the object's frame), drawn with a
// width in pixels and a colour, or with each segment in the colours of its two vertices. No markers
// are drawn at the vertices.
class Lines : public Object {
public:
    Lines() : Object(Kind::Lines) {}

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<QVector3D>& vertices() const { return vertices_; }
    const QVector3D& vertex(int index) const {
        return vertices_.at(static_cast<std::size_t>(index));
    }
    const Color& vertexColor(int index) const;
    // Room for this many vertices, so that a line whose size is known grows in one step.
    void reserveVertices(int count) { vertices_.reserve(static_cast<std::size_t>(count)); }
    // A vertex added without its own colour takes the line's current colour.
    void addVertex(const QVector3D& point);
    void addVertex(const QVector3D& point, const Color& color);
    void addVertex(float x, float y, float z = 0.0f) { addVertex(QVector3D(x, y, z)); }
    void setVertex(int index, const QVector3D& point);
    void clearVertices();
    // All the vertices in one step, in place of those the line had: each in the line's current
    // colour, or each in its colour of `colors`, which then has one for each vertex.
    void setVertices(std::vector<QVector3D> points);
    void setVertices(std::vector<QVector3D> points, const std::vector<Color>& colors);

    const Color& color() const { return color_; }
    void setColor(const Color& color);

    float width() const { return width_; }
    void setWidth(float pixels);

    SplineMode splineMode() const { return splineMode_; }
    void setSplineMode(SplineMode mode);

    // Each segment drawn in the colours of its two vertices, blending from one to the other.
    bool useVertexColors() const { return useVertexColors_; }
    void setUseVertexColors(bool use);

    // 16-bit stipple: bit 0 first, one bit per pixel along the line, repeating; 0xFFFF is solid.
    std::uint16_t stipple() const { return stipple_; }
    void setStipple(std::uint16_t pattern);

    // The drawn curve in the object's frame: the vertices for straight lines, the spline through
    // them sampled with ten divisions per segment otherwise. With fewer than two vertices nothing
    // is drawn and this is empty. A spline's points are worked out into `buffer` at each call and
    // not kept: a large model has some hundred thousand result lines, each drawn once or twice.
    const std::vector<QVector3D>& path(std::vector<QVector3D>& buffer) const;
    std::vector<QVector3D> path() const {
        std::vector<QVector3D> buffer;
        return path(buffer);
    }
    // A spline's path divides each segment into this many.
    static constexpr int divisionsPerSegment = 10;
    bool drawnAsSpline() const;
    // Point `index` of a spline's path() alone, from the rows of its vertices with their moments.
    QVector3D pathPoint(const SplineRows& rows, int index) const;
    // Colour of point `index` of path() (the vertex colours, blended along spline divisions). Made
    // when asked for: most lines are drawn in one colour, and a line drawn at a zoom far out asks
    // for the colours of a few of its points only.
    Color pathColor(int index) const;

    // Where the path lies in the object's frame, and the greatest z of its points; nullopt when
    // nothing is drawn. A spline's is a bound found from its vertices alone: the pick index asks
    // for the extent of every line, the drawing only for the points of those it draws.
    struct Extent {
        Box box;
        float maxZ = 0.0f;
    };
    std::optional<Extent> pathExtent() const;

protected:
    explicit Lines(Kind kind) : Object(kind) {}

private:
    static const SplineSampling& pathSampling();

    std::vector<QVector3D> vertices_;
    // Nearly every line has all its vertices in one colour: the colours are listed one per vertex
    // only once they differ, and are sharedVertexColor_ while this is empty.
    std::vector<Color> vertexColors_;
    Color sharedVertexColor_;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    float width_ = 1.0f;
    SplineMode splineMode_ = SplineMode::Straight;
    bool useVertexColors_ = false;
    std::uint16_t stipple_ = 0xFFFF;
};

} // namespace korv::scene
