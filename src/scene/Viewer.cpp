#include "scene/Viewer.h"

#include "scene/PickIndex.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace korv::scene {

namespace {

// Pixel boxes narrower than a pixel are widened to one pixel about their middle.
void widenToPixel(double& low, double& high) {
    if (high - low >= 1.0)
        return;
    const double middle = (low + high) / 2.0;
    low = middle - 0.5;
    high = middle + 0.5;
}

} // namespace

Viewer::Viewer(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Viewer::setScene(Scene* scene) {
    scene_ = scene;
    update();
}

void Viewer::setBackgroundColor(const QColor& color) {
    background_ = color;
    update();
}

Affine Viewer::worldToPixel() const {
    const double perPixel = unitsPerPixel();
    return {1.0 / perPixel, -1.0 / perPixel, width() / 2.0, height() / 2.0};
}

QVector3D Viewer::screenToWorld(const QPointF& pixel) const {
    const double perPixel = unitsPerPixel();
    return QVector3D(float((pixel.x() - width() / 2.0) * perPixel),
                     float((height() / 2.0 - pixel.y()) * perPixel), 0.0f);
}

QVector3D Viewer::worldToScreen(const QVector3D& world) const {
    const double perPixel = unitsPerPixel();
    return QVector3D(float(width() / 2.0 + world.x() / perPixel),
                     float(height() / 2.0 + world.y() / perPixel), 0.0f);
}

PickList Viewer::pick(const QPoint& corner, const QPoint& oppositeCorner) const {
    if (!scene_)
        return {};
    Box box = Box::around(corner, oppositeCorner);
    widenToPixel(box.x0, box.x1);
    widenToPixel(box.y0, box.y1);
    return scene_->pickIndex().pick(scene_->root(), worldToPixel(), box);
}

QImage Viewer::snapshot() {
    // 32 bits per pixel, and the format the raster engine blends fastest.
    QImage image(size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    renderFrame(painter, rect());
    return image;
}

void Viewer::movePointer(const QPoint& pixel) {
    QCursor::setPos(mapToGlobal(pixel));
}

void Viewer::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    renderFrame(painter, event->region());
}

void Viewer::renderFrame(QPainter& painter, const QRegion& repainted) {
    painter.fillRect(rect(), background_);
    if (scene_) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        Renderer(painter, worldToPixel(), size(), repainted).draw(*scene_);
    }
    // The overlay draws in plain pixels, as a 2D canvas over the frame would.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    emit postRender(painter);
}

void Viewer::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
}
void Viewer::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event);
}
void Viewer::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event);
}

} // namespace korv::scene
