/*
 * Paints the hinge pattern icons as a thick bar across the middle, with each end drawn as an open
 * circle if it is hinged and a filled dot if it is rigid.
 */
#include "editing/HingeIcons.h"

#include "app/PaintedIcon.h"

#include <QPainter>

namespace HingeIcons {

namespace {

const QColor Ink(40, 40, 40);
constexpr qreal Radius = 4.5;

void DrawEnd(QPainter& p, const QPointF& at, bool hinge) {
    if (hinge) {
        p.setPen(QPen(Ink, 1.6));
        p.setBrush(Qt::white);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
    }
    p.drawEllipse(at, Radius, Radius);
}

} // namespace

QIcon Icon(int pattern) {
    // Any pattern other than 0, 1 or 2, including -1, leaves both ends rigid.
    const bool atStart = pattern == 0 || pattern == 2;
    const bool atEnd = pattern == 0 || pattern == 1;
    const qreal middle = Size.height() / 2.0;
    // The ends sit Radius + 2 in from each side, so at 96 × 20 the centres are (6.5, 10) and
    // (89.5, 10).
    const QPointF start(Radius + 2, middle);
    const QPointF end(Size.width() - Radius - 2, middle);

    return PaintedIcon(Size, [&](QPainter& painter) {
        painter.setPen(QPen(Ink, 2.4));
        painter.drawLine(start, end);
        DrawEnd(painter, start, atStart);
        DrawEnd(painter, end, atEnd);
    });
}

} // namespace HingeIcons
