/*
 * Answers two questions for each kind of drawn object: where it draws in its own frame
 * (shapeBounds, a cheap box) and whether it truly reaches a pixel box (shapeMeets, an exact test
 * after mapping to pixels). Segments are tested by Liang-Barsky clipping, spheres and disks as
 * elliptic rings in the ellipse's unit space, and planes as rolled rectangles by separating axes.
 * Direct layers run their callback into a canvas that only watches for hits. Element objects are
 * read as lines and Node objects as spheres; groups have no bounds and never meet.
 */
#include "scene/Shapes.h"

#include "scene/DirectCanvas.h"
#include "scene/DirectLayer.h"
#include "scene/Disk.h"
#include "scene/Lines.h"
#include "scene/Plane.h"
#include "scene/Sphere.h"

#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace korv::scene {

namespace {

// Corners of the plane's rectangle centred on its origin, turned by its roll angle in degrees,
// listed in winding order, which the edge loop of convexMeetsBox needs.
std::array<QPointF, 4> planeCorners(const Plane& plane) {
    QTransform roll;
    roll.rotate(plane.rollAngle());
    const double w = plane.width() / 2.0;
    const double h = plane.height() / 2.0;
    return {roll.map(QPointF(-w, -h)), roll.map(QPointF(w, -h)), roll.map(QPointF(w, h)),
            roll.map(QPointF(-w, h))};
}

// Ellipse with centre c and semi-axes rx, ry (axis-aligned) against a box, in the ellipse's unit
// space: the nearest and the farthest point of the box from the centre, as radii of 1 = the rim.
struct RadialReach {
    double nearest;
    double farthest;
};

// Axes scale separately, so the nearest box point is the centre clamped per axis, and the farthest
// is the far side per axis. Example: centre (0,0), rx = ry = 10, box x 5..15, y -1..1: nearest
// (5,0) gives 0.5, farthest (15,1) about 1.50.
RadialReach radialReach(QPointF c, double rx, double ry, const Box& box) {
    const auto unit = [&](double x, double y) {
        // A zero semi-axis flattens the ellipse onto its centre line: any point off that line lies
        // infinitely far.
        const double ux = rx > 0 ? (x - c.x()) / rx : (x == c.x() ? 0.0 : INFINITY);
        const double uy = ry > 0 ? (y - c.y()) / ry : (y == c.y() ? 0.0 : INFINITY);
        return std::hypot(ux, uy);
    };
    const double nx = std::clamp(c.x(), box.x0, box.x1);
    const double ny = std::clamp(c.y(), box.y0, box.y1);
    const double fx = std::abs(box.x0 - c.x()) > std::abs(box.x1 - c.x()) ? box.x0 : box.x1;
    const double fy = std::abs(box.y0 - c.y()) > std::abs(box.y1 - c.y()) ? box.y0 : box.y1;
    return {unit(nx, ny), unit(fx, fy)};
}

bool convexMeetsBox(const std::array<QPointF, 4>& poly, const Box& box) {
    Box hull = Box::around(poly[0], poly[0]);
    for (const QPointF& p : poly)
        hull.include(p);
    // The bounding-box test already covers the box's own separating axes, X and Y.
    if (!hull.meets(box))
        return false;
    const std::array<QPointF, 4> boxCorners{QPointF(box.x0, box.y0), QPointF(box.x1, box.y0),
                                            QPointF(box.x1, box.y1), QPointF(box.x0, box.y1)};
    // Separating axes left to test: the normals of the polygon's edges.
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const QPointF edge = poly[(i + 1) % poly.size()] - poly[i];
        // The normal is left unnormalised: only projections onto the same axis are compared.
        const QPointF normal(-edge.y(), edge.x());
        const auto project = [&normal](const QPointF& p) {
            return normal.x() * p.x() + normal.y() * p.y();
        };
        double pMin = INFINITY, pMax = -INFINITY, bMin = INFINITY, bMax = -INFINITY;
        for (const QPointF& p : poly) {
            pMin = std::min(pMin, project(p));
            pMax = std::max(pMax, project(p));
        }
        for (const QPointF& p : boxCorners) {
            bMin = std::min(bMin, project(p));
            bMax = std::max(bMax, project(p));
        }
        // Touching intervals do not separate, so a shape that only touches the box counts as
        // meeting it.
        if (pMax < bMin || bMax < pMin)
            return false;
    }
    return true;
}

// Runs a direct layer's callback and notes whether any point or line it draws meets the box.
class HitCanvas : public DirectCanvas {
public:
    HitCanvas(const Affine& toPixel, const Box& pixels) : toPixel_(toPixel), pixels_(pixels) {}
    bool hit() const { return hit_; }

    // Colour and text never decide a hit.
    void setColor(const Color&) override {}
    void setPointSize(float pixels) override { pointSize_ = pixels; }
    void setLineWidth(float pixels) override { lineWidth_ = pixels; }
    void drawPoint(const QVector3D& point) override {
        const QPointF p = toPixel_.map(point.x(), point.y());
        hit_ = hit_ || Box::around(p, p).inflated(pointSize_ / 2.0).meets(pixels_);
    }
    // Widening the box by half the line width stands for widening the segment; once hit, later
    // tests are short-circuited away.
    void drawLine(const QVector3D& from, const QVector3D& to) override {
        hit_ =
            hit_ || segmentMeetsBox(toPixel_.map(from.x(), from.y()), toPixel_.map(to.x(), to.y()),
                                    pixels_.inflated(lineWidth_ / 2.0));
    }
    void drawText(const QVector3D&, const QString&, const QPointF&) override {}

private:
    Affine toPixel_;
    Box pixels_;
    float pointSize_ = 1.0f;
    float lineWidth_ = 1.0f;
    bool hit_ = false;
};

// The buffer is scratch room for working out the path; a path of fewer than two points meets
// nothing.
bool linesMeet(const Lines& lines, const Affine& toPixel, const Box& pixels) {
    std::vector<QVector3D> buffer;
    const auto& path = lines.path(buffer);
    const Box reach = pixels.inflated(lines.width() / 2.0);
    for (std::size_t i = 1; i < path.size(); ++i)
        if (segmentMeetsBox(toPixel.map(path[i - 1].x(), path[i - 1].y()),
                            toPixel.map(path[i].x(), path[i].y()), reach))
            return true;
    return false;
}

// Meets when the box reaches inside the outer rim (nearest <= 1) and past the hole (farthest >=
// inner / outer); the box is connected, so some point between lies on the ring. Example: inner 2,
// outer 4, scale 10, box +-5 pixels around the centre: farthest about 0.18 < 0.5, inside the hole.
bool ringMeets(const Affine& toPixel, double inner, double outer, const Box& pixels) {
    const RadialReach r = radialReach(toPixel.map(0, 0), outer * std::abs(toPixel.sx),
                                      outer * std::abs(toPixel.sy), pixels);
    return r.nearest <= 1.0 && (outer <= 0 || r.farthest >= inner / outer);
}

} // namespace

// Box edges count as inside. Example: (0,0)-(10,0) against x 5..6, y -1..1 enters at t0 = 0.5 and
// leaves at t1 = 0.6, so it meets. A zero-length segment meets only when its point lies in the
// box.
bool segmentMeetsBox(QPointF a, QPointF b, const Box& box) {
    // Liang-Barsky clipping of the segment against the box.
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{a.x() - box.x0, box.x1 - a.x(), a.y() - box.y0, box.y1 - a.y()};
    for (int i = 0; i < 4; ++i) {
        // Zero p means the segment runs parallel to this edge: wholly outside it (q < 0) or never
        // crossing it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p enters across this edge and raises the interval's start; positive p leaves
        // and lowers its end.
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

std::optional<ShapeBounds> shapeBounds(const Object& object) {
    switch (object.kind()) {
    case Kind::Lines:
    case Kind::Element: {
        const auto& lines = static_cast<const Lines&>(object);
        const auto extent = lines.pathExtent();
        if (!extent)
            return std::nullopt;
        ShapeBounds b;
        b.box = extent->box;
        b.maxZ = extent->maxZ;
        // Miter joins of a wide polyline reach up to twice its width past a vertex.
        b.padPixels = 2 * lines.width();
        return b;
    }
    case Kind::Sphere:
    case Kind::Node: {
        const double r = std::abs(static_cast<const Sphere&>(object).radius());
        // The absolute radius keeps the box ordered when the radius is negative.
        return ShapeBounds{{-r, -r, r, r}};
    }
    case Kind::Disk: {
        const double r = std::abs(static_cast<const Disk&>(object).outerRadius());
        return ShapeBounds{{-r, -r, r, r}};
    }
    case Kind::Plane: {
        const auto corners = planeCorners(static_cast<const Plane&>(object));
        ShapeBounds b;
        b.box = Box::around(corners[0], corners[0]);
        for (const QPointF& p : corners)
            b.box.include(p);
        return b;
    }
    case Kind::DirectLayer: {
        ShapeBounds b;
        b.unbounded = true;
        return b;
    }
    case Kind::Group:
        break;
    }
    return std::nullopt;
}

bool shapeMeets(const Object& object, const Affine& toPixel, const Box& pixels) {
    switch (object.kind()) {
    case Kind::Lines:
    case Kind::Element:
        return linesMeet(static_cast<const Lines&>(object), toPixel, pixels);
    case Kind::Sphere:
    case Kind::Node: {
        const double r = static_cast<const Sphere&>(object).radius();
        return ringMeets(toPixel, 0.0, std::abs(r), pixels);
    }
    case Kind::Disk: {
        const auto& disk = static_cast<const Disk&>(object);
        return ringMeets(toPixel, std::abs(disk.innerRadius()), std::abs(disk.outerRadius()),
                         pixels);
    }
    case Kind::Plane: {
        auto corners = planeCorners(static_cast<const Plane&>(object));
        for (QPointF& p : corners)
            p = toPixel.map(p.x(), p.y());
        return convexMeetsBox(corners, pixels);
    }
    case Kind::DirectLayer: {
        const auto& layer = static_cast<const DirectLayer&>(object);
        // Texts never count as hits, so a text-only layer is answered without running its
        // callback.
        if (layer.drawsTextsOnly())
            return false;
        HitCanvas canvas(toPixel, pixels);
        layer.render(canvas);
        return canvas.hit();
    }
    case Kind::Group:
        break;
    }
    return false;
}

} // namespace korv::scene
