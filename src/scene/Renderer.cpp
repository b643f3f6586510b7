#include "scene/Renderer.h"

#include "scene/DirectLayer.h"
#include "scene/DiscSprites.h"
#include "scene/Disk.h"
#include "scene/FetchAhead.h"
#include "scene/Lines.h"
#include "scene/PaintCanvas.h"
#include "scene/PickIndex.h"
#include "scene/Plane.h"
#include "scene/Scene.h"
#include "scene/Sphere.h"
#include "scene/SplineRows.h"
#include "scene/Stipple.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace korv::scene {

namespace {

QTransform toQTransform(const Affine& a) {
    return QTransform(a.sx, 0, 0, a.sy, a.ox, a.oy);
}

// Level of detail: a line whose path points lie on average closer than this many pixels (the
// smooth result lines of a bar, with the whole of a large model in view) has detail that no pixel
// can show; it is drawn as straight pieces of about `pieceLength` pixels between points of its
// path.
constexpr double finestDetail = 0.1;
constexpr double pieceLength = 3.0;

// QLineF::length's sum, with its hypot called here rather than through the library for each of
// the some ten million segments of a large model's result lines.
double pixelLength(const std::vector<QPointF>& points) {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += std::hypot(points[i].x() - points[i - 1].x(), points[i].y() - points[i - 1].y());
    return length;
}

// A line's vertices lie apart from it, wherever the model put them as it grew.
void fetchVerticesAhead(const Object& object) {
    if (object.kind() == Kind::Lines || object.kind() == Kind::Element)
        fetchContentsAhead(static_cast<const Lines&>(object).vertices());
}

std::vector<QLineF>& strokeBuffer() {
    static std::vector<QLineF> strokes;
    return strokes;
}

std::vector<QPointF>& pointBuffer() {
    static std::vector<QPointF> points;
    return points;
}

std::vector<QVector3D>& splinePathBuffer() {
    static std::vector<QVector3D> path;
    return path;
}

} // namespace

Renderer::Renderer(QPainter& painter, const Affine& worldToPixel, const QSize& viewport,
                   const QRegion& repainted, float sceneScale)
    : painter_(painter), worldToPixel_(worldToPixel),
      sceneScale_(sceneScale), viewport_{0.0, 0.0, double(viewport.width()),
                                         double(viewport.height())},
      area_(repainted), strokes_(strokeBuffer()), points_(pointBuffer()),
      splinePath_(splinePathBuffer()) {
    strokes_.clear();
}

Renderer::~Renderer() = default;

void Renderer::draw(const Scene& scene, Part part) {
    PickIndex& index = scene.pickIndex();
    PickIndex::Orders orders;
    if (part != Part::Everything) {
        const unsigned changing = index.drawingOrder(scene.root(), scene.changingFrom());
        (part == Part::Kept ? orders.to : orders.from) = changing;
    }
    const auto near = index.reaching(scene.root(), worldToPixel_, area_, orders);
    for (std::size_t i = 0; i < near.size(); ++i) {
        // An object's kind and least scale lie in its first 16 bytes, which tell whether it is
        // drawn at this scale; only then is the rest asked for, as much as Lines, which have the
        // most fields that drawing reads, and later a line's vertices.
        if (i + 2 * stepsAhead < near.size())
            fetchAhead(near[i + 2 * stepsAhead].object, 16);
        if (i + stepsAhead < near.size() && !leftOut(*near[i + stepsAhead].object))
            fetchAhead(near[i + stepsAhead].object, sizeof(Lines));
        if (i + stepsAhead / 2 < near.size() && !leftOut(*near[i + stepsAhead / 2].object))
            fetchVerticesAhead(*near[i + stepsAhead / 2].object);
        const auto& [object, parentToPixel] = near[i];
        drawShape(*object, parentToPixel.after(ownTransform(*object)));
    }
    flushStrokes();
}

void Renderer::draw(const Object& root) {
    if (root.visible())
        drawObject(root, worldToPixel_);
    flushStrokes();
}

void Renderer::drawObject(const Object& object, const Affine& parentToPixel) {
    const Affine toPixel = parentToPixel.after(ownTransform(object));
    drawShape(object, toPixel);
    for (const Object* child : object.children())
        if (child->visible())
            drawObject(*child, toPixel);
}

void Renderer::drawShape(const Object& object, const Affine& toPixel) {
    if (leftOut(object))
        return;
    switch (object.kind()) {
    case Kind::Lines:
    case Kind::Element:
        drawLines(static_cast<const Lines&>(object), toPixel);
        break;
    case Kind::Sphere:
    case Kind::Node:
        drawSphere(static_cast<const Sphere&>(object), toPixel);
        break;
    case Kind::Disk:
        drawDisk(static_cast<const Disk&>(object), toPixel);
        break;
    case Kind::Plane:
        drawPlane(static_cast<const Plane&>(object), toPixel);
        break;
    case Kind::DirectLayer:
        drawLayer(static_cast<const DirectLayer&>(object), toPixel);
        break;
    case Kind::Group:
        break;
    }
}

void Renderer::drawLines(const Lines& lines, const Affine& toPixel) {
    if (lines.drawnAsSpline() && lines.stipple() == 0xFFFF && drawnFromAfar(lines, toPixel))
        return;
    const auto& path = lines.path(splinePath_);
    if (path.size() < 2 || lines.stipple() == 0)
        return;
    points_.clear();
    for (const QVector3D& p : path)
        points_.push_back(toPixel.map(p.x(), p.y()));
    Box reach = Box::around(points_[0], points_[0]);
    for (const QPointF& p : points_)
        reach.include(p);
    // A line of no length covers no pixel, as in OpenGL: the idle rubber band is one.
    if (reach.x0 == reach.x1 && reach.y0 == reach.y1)
        return;
    // Miter joins of a wide polyline reach up to twice its width past a vertex.
    if (skipped(reach.inflated(lines.width()), lines.width()))
        return;
    if (lines.stipple() == 0xFFFF) {
        const double length = pixelLength(points_);
        if (length < finestDetail * double(points_.size() - 1)) {
            drawInPieces(lines, std::size_t(std::ceil(length / pieceLength)), points_.size() - 1,
                         [this](std::size_t i) { return points_[i]; });
            return;
        }
    }
    const QColor color = qColorOf(lines.color());
    if (lines.useVertexColors()) {
        flushStrokes();
        for (std::size_t i = 1; i < points_.size(); ++i) {
            QLinearGradient gradient(points_[i - 1], points_[i]);
            gradient.setColorAt(0.0, lines.pathColor(int(i - 1)).toQColor());
            gradient.setColorAt(1.0, lines.pathColor(int(i)).toQColor());
            painter_.setPen(QPen(QBrush(gradient), lines.width(), Qt::SolidLine, Qt::FlatCap));
            painter_.drawLine(points_[i - 1], points_[i]);
        }
        return;
    }
    if (lines.stipple() != 0xFFFF || (points_.size() > 2 && lines.width() > 1.5f)) {
        flushStrokes();
        QPen pen(color, lines.width(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (lines.stipple() != 0xFFFF)
            applyStipple(pen, lines.stipple());
        painter_.setPen(pen);
        painter_.drawPolyline(points_.data(), int(points_.size()));
        return;
    }
    for (std::size_t i = 1; i < points_.size(); ++i)
        addStroke(QLineF(points_[i - 1], points_[i]), color, lines.width());
}

// The level of detail of drawLines, decided without making the spline's path: whether it is drawn
// in pieces, and in how many, follows from its length in pixels. That lies between the sum of its
// chords from vertex to vertex (each vertex is a point of the path) and that sum plus what the
// bends of its segments and the rounding of its points can add. When both bounds, and the bounds
// of where it lies, give the same drawing, it is made from the few points its pieces join; the
// whole model in view draws its some hundred thousand result lines so. Otherwise nothing is drawn
// and the answer is no: the whole path decides.
bool Renderer::drawnFromAfar(const Lines& spline, const Affine& toPixel) {
    const std::vector<QVector3D>& vertices = spline.vertices();
    const SplineRows rows(vertices, SplineRows::Moments::Solved);
    const double sx = std::abs(toPixel.sx), sy = std::abs(toPixel.sy);
    points_.clear();
    for (const QVector3D& v : vertices)
        points_.push_back(toPixel.map(v.x(), v.y()));
    Box inner = Box::around(points_[0], points_[0]);
    double chords = 0.0, bends = 0.0;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        inner.include(points_[i]);
        chords +=
            std::hypot(points_[i].x() - points_[i - 1].x(), points_[i].y() - points_[i - 1].y());
        // A segment's slope strays from its chord's by at most its greatest second derivative.
        bends += std::hypot(sx * rows.bend(0, int(i - 1)), sy * rows.bend(1, int(i - 1)));
    }
    if (!std::isfinite(chords + bends) || (inner.x0 == inner.x1 && inner.y0 == inner.y1))
        return false;
    // The path lies within its extent (mapping keeps the order of coordinates) and reaches past
    // its vertices: skipped with the one, drawn with the other.
    const float width = spline.width();
    if (skipped(inner.inflated(width), width))
        return skipped(spline.pathExtent()->box.mapped(toPixel).inflated(width), width);

    const double eps = std::numeric_limits<double>::epsilon();
    // How far a point, rounded to float and mapped, may lie from the exact curve mapped exactly.
    const double offX = sx * rows.magnitude(0), offY = sy * rows.magnitude(1);
    const double off = 0x1p-23 * (offX + offY) +
                       4 * eps * (offX + offY + std::abs(toPixel.ox) + std::abs(toPixel.oy));
    const std::size_t last = (vertices.size() - 1) * Lines::divisionsPerSegment;
    const double rounding = 8 * eps * double(last + 2);
    const double low = chords * (1 - rounding);
    const double high = (chords + bends + 4 * double(last + 1) * off) * (1 + rounding);
    const double pieces = std::ceil(low / pieceLength);
    if (!(high < finestDetail * double(last)) || std::ceil(high / pieceLength) != pieces)
        return false;
    drawInPieces(spline, std::size_t(pieces), last, [&](std::size_t i) {
        const QVector3D p = spline.pathPoint(rows, int(i));
        return toPixel.map(p.x(), p.y());
    });
    return true;
}

// Each piece in the line's colour, or in the colour its path has at the piece's middle.
void Renderer::drawInPieces(const Lines& lines, std::size_t pieces, std::size_t last,
                            const std::function<QPointF(std::size_t)>& pointAt) {
    pieces = std::max<std::size_t>(pieces, 1);
    for (std::size_t k = 0; k < pieces; ++k) {
        const std::size_t from = k * last / pieces, to = (k + 1) * last / pieces;
        const Color color =
            lines.useVertexColors() ? lines.pathColor(int((from + to) / 2)) : lines.color();
        addStroke(QLineF(pointAt(from), pointAt(to)), qColorOf(color), lines.width());
    }
}

void Renderer::drawSphere(const Sphere& sphere, const Affine& toPixel) {
    const QPointF centre = toPixel.map(0, 0);
    const double rx = std::abs(sphere.radius() * toPixel.sx);
    const double ry = std::abs(sphere.radius() * toPixel.sy);
    if (skipped(Box::around(centre, centre).inflated(std::max(rx, ry))))
        return;
    flushStrokes();
    if (std::max(rx, ry) <= DiscSprites::maxRadius) {
        static DiscSprites sprites;
        sprites.draw(painter_, centre, rx, ry, qColorOf(sphere.diffuse()));
        return;
    }
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(sphere.diffuse().toQColor());
    painter_.drawEllipse(centre, rx, ry);
}

void Renderer::drawDisk(const Disk& disk, const Affine& toPixel) {
    const QPointF centre = toPixel.map(0, 0);
    const double sx = std::abs(toPixel.sx), sy = std::abs(toPixel.sy);
    const double outer = std::abs(disk.outerRadius()), inner = std::abs(disk.innerRadius());
    if (skipped(Box::around(centre, centre).inflated(outer * std::max(sx, sy))))
        return;
    flushStrokes();
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(centre, outer * sx, outer * sy);
    if (inner > 0)
        ring.addEllipse(centre, inner * sx, inner * sy);
    painter_.fillPath(ring, disk.diffuse().toQColor());
}

void Renderer::drawPlane(const Plane& plane, const Affine& toPixel) {
    const auto bounds = shapeBounds(plane);
    if (!bounds || skipped(bounds->box.mapped(toPixel)))
        return;
    flushStrokes();
    painter_.save();
    painter_.setTransform(toQTransform(toPixel), true);
    painter_.rotate(plane.rollAngle());
    // The plane's own Y grows upwards; turning the picture over keeps its top row at the top.
    painter_.scale(1.0, -1.0);
    const QRectF area(-plane.width() / 2.0, -plane.height() / 2.0, plane.width(), plane.height());
    if (plane.texture().isNull())
        painter_.fillRect(area, QColor::fromRgbF(0.8f, 0.8f, 0.8f));
    else
        painter_.drawImage(area, plane.texture());
    painter_.restore();
}

void Renderer::drawLayer(const DirectLayer& layer, const Affine& toPixel) {
    flushStrokes();
    painter_.save();
    PaintCanvas canvas(painter_, toPixel, area_, viewport_);
    layer.render(canvas);
    painter_.restore();
}

QColor Renderer::qColorOf(const Color& color) {
    if (!(color == lastColor_)) {
        lastColor_ = color;
        lastQColor_ = color.toQColor();
    }
    return lastQColor_;
}

void Renderer::addStroke(const QLineF& segment, const QColor& color, float width) {
    if (!strokes_.empty() && (color != strokeColor_ || width != strokeWidth_))
        flushStrokes();
    strokeColor_ = color;
    strokeWidth_ = width;
    strokes_.push_back(segment);
}

void Renderer::flushStrokes() {
    if (strokes_.empty())
        return;
    painter_.setPen(QPen(strokeColor_, strokeWidth_, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLines(strokes_.data(), int(strokes_.size()));
    strokes_.clear();
}

} // namespace korv::scene
