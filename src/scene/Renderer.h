#pragma once

#include "scene/Affine.h"
#include "scene/Color.h"
#include "scene/Object.h"
#include "scene/RepaintArea.h"
#include "scene/Shapes.h"

#include <QColor>
#include <QLineF>
#include <functional>
#include <limits>
#include <vector>

class QPainter;

namespace korv::scene {

class Object;
class Scene;
class Lines;
class Sphere;
class Disk;
class Plane;
class DirectLayer;

// Draws a scene tree in tree order with a painter whose coordinates are pixels. Runs of plain
// one-colour segments with the same pen are gathered and drawn in one call, which keeps the
// order of everything else. Only what may reach the repainted pixels is drawn; the painter is
// expected to be clipped to them. Objects whose least scale the camera's scale falls short of
// are left out; without a camera scale, none is.
class Renderer {
public:
    Renderer(QPainter& painter, const Affine& worldToPixel, const QSize& viewport,
             const QRegion& repainted, float sceneScale = std::numeric_limits<float>::infinity());
    ~Renderer();
    // Which objects a frame draws: all of them, those drawn before the scene's changing objects
    // (the picture a viewer keeps), or the changing objects alone.
    enum class Part { Everything, Kept, Changing };
    // Draws the shown objects that the scene's index finds reaching the repainted pixels, in tree
    // order. The index holds the shown objects only, so the thousands of hidden symbols of a large
    // model cost nothing, and it renews itself only where the tree changed.
    void draw(const Scene& scene, Part part = Part::Everything);
    // Walks the tree: what the index gives, found the long way.
    void draw(const Object& root);

private:
    void drawObject(const Object& object, const Affine& parentToPixel);
    bool leftOut(const Object& object) const { return sceneScale_ < object.leastScale(); }
    void drawShape(const Object& object, const Affine& toPixel);
    void drawLines(const Lines& lines, const Affine& toPixel);
    // A spline at a zoom where it is drawn in pieces, drawn without its whole path: false, having
    // drawn nothing, when only its whole path can tell how it is drawn.
    bool drawnFromAfar(const Lines& spline, const Affine& toPixel);
    // The line as that many straight pieces between points of its path, whose last is `last`;
    // pointAt gives a point of the path in pixels.
    void drawInPieces(const Lines& lines, std::size_t pieces, std::size_t last,
                      const std::function<QPointF(std::size_t)>& pointAt);
    void drawSphere(const Sphere& sphere, const Affine& toPixel);
    void drawDisk(const Disk& disk, const Affine& toPixel);
    void drawPlane(const Plane& plane, const Affine& toPixel);
    void drawLayer(const DirectLayer& layer, const Affine& toPixel);
    // Shapes that miss the viewport are left out as in every frame; of the rest, those whose
    // drawing, reaching `spill` pixels past the shape at most, cannot reach the repainted pixels.
    bool skipped(const Box& shape, double spill = 0.0) const {
        return !shape.meets(viewport_) || !area_.mayTouch(shape.inflated(spill));
    }
    // Most objects in a row share their colour, whose conversion costs more than their drawing.
    QColor qColorOf(const Color& color);
    void addStroke(const QLineF& segment, const QColor& color, float width);
    void flushStrokes();

    QPainter& painter_;
    Affine worldToPixel_;
    float sceneScale_;
    Box viewport_;
    RepaintArea area_;
    // Kept from frame to frame (one GUI thread draws): a large model's frame gathers a megabyte of
    // strokes, and fresh memory for it at every frame costs more than drawing them.
    std::vector<QLineF>& strokes_;
    QColor strokeColor_;
    float strokeWidth_ = 0.0f;
    std::vector<QPointF>& points_;
    std::vector<QVector3D>& splinePath_; // a spline's points, worked out as it is drawn
    Color lastColor_;
    QColor lastQColor_ = lastColor_.toQColor();
};

} // namespace korv::scene
