#include "scene/Viewer.h"

#include "scene/DrawnFrom.h"
#include "scene/PickIndex.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"

#include <QBackingStore>
#include <QCursor>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace korv::scene {

namespace {

// A pan by whole pixels moves the pixels of a frame by as much, up to the float rounding of the
// group's position, which stays far below anything a pixel shows.
constexpr double wholePixel = 1e-3;

bool same(const Affine& a, const Affine& b) {
    return a.sx == b.sx && a.sy == b.sy && a.ox == b.ox && a.oy == b.oy;
}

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

Viewer::~Viewer() {
    if (scene_)
        scene_->unwatch(this);
}

void Viewer::setScene(Scene* scene) {
    if (scene_)
        scene_->unwatch(this);
    scene_ = scene;
    if (scene_)
        scene_->watch(this);
    update();
}

void Viewer::sceneGone() {
    scene_ = nullptr;
    update();
}

void Viewer::setSceneScale(float scale) {
    if (camera_.SceneScale == scale)
        return;
    camera_.SceneScale = scale;
    update();
}

// What a change alters is known once the event that made it has been handled.
void Viewer::sceneChanged(bool changingObjects) {
    changingMoved_ = changingMoved_ || changingObjects;
    if (catchUpPosted_)
        return;
    catchUpPosted_ = true;
    QMetaObject::invokeMethod(this, &Viewer::catchUp, Qt::QueuedConnection);
}

void Viewer::catchUp() {
    catchUpPosted_ = false;
    if (!scene_)
        return;
    scene_->viewerCaughtUp();
    if (scene_->keptRevision() != shownRevision_) {
        update();
    } else if (changingMoved_) {
        const QRegion now = changingPixels();
        update(changingShown_ + now);
        changingShown_ = now;
    }
    changingMoved_ = false;
}

QRegion Viewer::changingPixels() const {
    const Object* first = scene_->changingFrom();
    return first ? pixelsDrawnFrom(*first, worldToPixel(), rect()) : QRegion();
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

// A whole frame that the window shows is the scene as it is now: the changing objects where they
// are, also when a zoom or a pan moved their pixels.
void Viewer::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    renderFrame(painter, event->region());
    if (!scene_ || !(QRegion(rect()) - event->region()).isEmpty() || !paintsTheWindow(painter))
        return;
    shownRevision_ = kept_.revision;
    changingShown_ = changingPixels();
    changingMoved_ = false;
    scene_->viewerCaughtUp();
}

// A picture taken of the widget (grab, render) is painted through a paint event too, on a device
// of its own.
bool Viewer::paintsTheWindow(const QPainter& painter) const {
    QBackingStore* store = backingStore();
    return store && painter.paintEngine()->paintDevice() == store->paintDevice();
}

void Viewer::movePicture(Object& group, const QVector3D& position) {
    const bool current = keptIsCurrent();
    const QVector3D from = group.position();
    group.setPosition(position);
    const Affine map = worldToPixel();
    const double dx = (double(position.x()) - from.x()) * map.sx;
    const double dy = (double(position.y()) - from.y()) * map.sy;
    const QPoint shift(int(std::lround(dx)), int(std::lround(dy)));
    if (!current || std::abs(dx - shift.x()) > wholePixel || std::abs(dy - shift.y()) > wholePixel)
        return;
    kept_.spare = QImage(size(), QImage::Format_RGB32);
    {
        QPainter painter(&kept_.spare);
        painter.fillRect(rect(), background_);
        painter.drawImage(shift, kept_.picture);
    }
    std::swap(kept_.picture, kept_.spare);
    drawUncovered(QRegion(rect()) - QRegion(rect().translated(shift)));
    stampKept();
    kept_.fresh = true;
}

void Viewer::drawUncovered(const QRegion& uncovered) {
    if (uncovered.isEmpty())
        return;
    {
        QPainter painter(&kept_.spare);
        for (const QRect& r : uncovered)
            painter.fillRect(r, background_);
    }
    drawKeptPart(kept_.spare, uncovered);
    QPainter painter(&kept_.picture);
    for (const QRect& r : uncovered)
        painter.drawImage(r, kept_.spare, r);
}

bool Viewer::keptIsCurrent() const {
    return kept_.valid && scene_ && kept_.picture.size() == size() &&
           same(kept_.worldToPixel, worldToPixel()) && kept_.background == background_ &&
           kept_.revision == scene_->keptRevision();
}

void Viewer::renewKept() {
    if (kept_.picture.size() != size())
        kept_.picture = QImage(size(), QImage::Format_RGB32);
    kept_.picture.fill(background_);
    drawKeptPart(kept_.picture, rect());
    stampKept();
}

void Viewer::drawKeptPart(QImage& into, const QRegion& area) {
    QPainter painter(&into);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    Renderer(painter, worldToPixel(), size(), area, camera_.SceneScale)
        .draw(*scene_, Renderer::Part::Kept);
}

void Viewer::stampKept() {
    kept_.worldToPixel = worldToPixel();
    kept_.background = background_;
    kept_.revision = scene_->keptRevision();
    kept_.valid = true;
}

void Viewer::renderFrame(QPainter& painter, const QRegion& repainted) {
    if (!scene_ || size().isEmpty()) {
        painter.fillRect(rect(), background_);
    } else {
        const bool whole = (QRegion(rect()) - repainted).isEmpty();
        const bool stale = !keptIsCurrent();
        if (stale || (whole && !kept_.fresh))
            renewKept();
        // A picture renewed for a part of the viewport is the one that the repaint of the whole
        // viewport, which the change it shows asks for, then shows.
        kept_.fresh = !whole && (stale || kept_.fresh);
        for (const QRect& r : repainted& rect())
            painter.drawImage(r, kept_.picture, r);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        Renderer(painter, worldToPixel(), size(), repainted, camera_.SceneScale)
            .draw(*scene_, Renderer::Part::Changing);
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
