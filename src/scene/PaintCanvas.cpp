/*
 * Draws a direct layer's points, lines and texts through a QPainter, mapping each point from the
 * layer's frame to pixels with toPixel_ and dropping any whose pixel reach cannot touch the
 * repainted area. The setters only store colour, point size and line width, so they must be called
 * before the draws they are meant for. Texts must also find space in room_, which starts from the
 * viewport.
 */
#include "scene/PaintCanvas.h"

#include "scene/LabelTexts.h"
#include "scene/RepaintArea.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace korv::scene {

PaintCanvas::PaintCanvas(QPainter& painter, const Affine& toPixel, const RepaintArea& area,
                         const Box& viewport)
    : painter_(painter), toPixel_(toPixel), area_(area), room_(viewport) {}

void PaintCanvas::drawPoint(const QVector3D& point) {
    // Points cover whole pixels, as a rasterised square point would.
    const QPointF p = toPixel_.map(point.x(), point.y());
    const int size = std::max(1, int(std::lround(pointSize_)));
    // Centres a square of whole pixels on the point: for size 3 at x 10.4, floor(10.4 - 1.5 + 0.5)
    // gives left 9, so pixels 9 to 11 are filled.
    const int left = int(std::floor(p.x() - size / 2.0 + 0.5));
    const int top = int(std::floor(p.y() - size / 2.0 + 0.5));
    if (area_.mayTouch({double(left), double(top), double(left + size), double(top + size)}))
        painter_.fillRect(QRect(left, top, size, size), color_);
}

void PaintCanvas::drawLine(const QVector3D& from, const QVector3D& to) {
    const QPointF a = toPixel_.map(from.x(), from.y());
    const QPointF b = toPixel_.map(to.x(), to.y());
    if (!area_.mayTouch(Box::around(a, b).inflated(lineWidth_ / 2.0)))
        return;
    painter_.setPen(QPen(color_, lineWidth_, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(a, b);
}

void PaintCanvas::drawText(const QVector3D& point, const QString& text, const QPointF& offset) {
    static LabelTexts labels;
    const QPointF p = toPixel_.map(point.x(), point.y());
    const QPointF baselineStart(p.x() + offset.x(), p.y() - offset.y());
    // place runs before the area test, so a text is offered to room_ even when it lies outside the
    // repainted area.
    if (room_.place(labels.room(baselineStart, text)) &&
        area_.mayTouch(labels.reach(baselineStart, text)))
        labels.draw(painter_, baselineStart, text, color_);
}

} // namespace korv::scene
