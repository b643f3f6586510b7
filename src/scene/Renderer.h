#pragma once

#include "scene/Affine.h"
#include "scene/Shapes.h"

#include <QColor>
#include <QLineF>
#include <vector>

class QPainter;

namespace korv::scene {

class Object;
class Lines;
class Sphere;
class Disk;
class Plane;
class DirectLayer;

// Draws a scene tree in tree order with a painter whose coordinates are pixels. Runs of plain
// one-colour segments with the same pen are gathered and drawn in one call, which keeps the
// order of everything else.
class Renderer {
public:
    Renderer(QPainter& painter, const Affine& worldToPixel, const QSize& viewport);
    ~Renderer();
    void draw(const Object& root);

private:
    void drawObject(const Object& object, const Affine& parentToPixel);
    void drawLines(const Lines& lines, const Affine& toPixel);
    void drawSphere(const Sphere& sphere, const Affine& toPixel);
    void drawDisk(const Disk& disk, const Affine& toPixel);
    void drawPlane(const Plane& plane, const Affine& toPixel);
    void drawLayer(const DirectLayer& layer, const Affine& toPixel);
    bool outside(const Box& pixels) const { return !pixels.meets(viewport_); }
    void addStroke(const QLineF& segment, const QColor& color, float width);
    void flushStrokes();

    QPainter& painter_;
    Affine worldToPixel_;
    Box viewport_;
    std::vector<QLineF> strokes_;
    QColor strokeColor_;
    float strokeWidth_ = 0.0f;
    std::vector<QPointF> points_;
};

} // namespace korv::scene
