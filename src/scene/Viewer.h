#pragma once

#include "scene/Affine.h"
#include "scene/Camera.h"
#include "scene/PickList.h"

#include <QColor>
#include <QImage>
#include <QVector3D>
#include <QWidget>

class QMouseEvent;
class QPainter;

namespace korv::scene {

class Scene;

// The viewport widget: draws its scene through its camera (antialiased, in tree order) over the
// background colour, then lets the postRender signal draw on the same pixels. It repaints only
// when asked (redraw, update) or exposed, and a repaint of part of it draws only the objects that
// reach that part.
//
// Pixels have their origin at the top-left corner and grow right and down, as in mouse events.
// Window coordinates (worldToScreen) have their origin at the bottom-left corner, y growing up:
// a window y turns into a pixel row as height() - y.
class Viewer : public QWidget {
    Q_OBJECT
public:
    explicit Viewer(QWidget* parent = nullptr);

    void setScene(Scene* scene);
    Scene* scene() const { return scene_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }

    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& color);

    // The world point in the camera plane (Z = 0) under a pixel.
    QVector3D screenToWorld(const QPointF& pixel) const;
    // Window coordinates (x right, y up from the bottom edge) of a world point; z is the depth 0.
    QVector3D worldToScreen(const QVector3D& world) const;
    double unitsPerPixel() const { return camera_.unitsPerPixel(size()); }

    // The shown objects whose drawn shape meets the pixel rectangle spanned by two corners in any
    // order, nearest first: higher world Z first, among equals the later-drawn one first. A
    // rectangle of zero width or height is taken as one pixel wide or high.
    PickList pick(const QPoint& corner, const QPoint& oppositeCorner) const;

    // Repaints at once.
    void redraw() { repaint(); }
    // The frame as drawn now (scene and post-render drawing), viewport-sized, 32 bits per pixel.
    QImage snapshot();

    // Moves the system pointer onto a pixel of the viewport.
    void movePointer(const QPoint& pixel);

signals:
    // After the scene has been drawn: a painter on the frame's pixels (origin top-left, y down).
    void postRender(QPainter& canvas);
    // Mouse events over the viewport (moves are tracked without a button too).
    void mouseMoved(QMouseEvent* event);
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Affine worldToPixel() const;
    // The painter is clipped to the repainted pixels.
    void renderFrame(QPainter& painter, const QRegion& repainted);

    Scene* scene_ = nullptr;
    Camera camera_;
    QColor background_ = Qt::white;
};

} // namespace korv::scene
