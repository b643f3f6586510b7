/*
 * Paints each tool-button picture with plain QPainter calls on a fixed 24 by 18 canvas and wraps
 * it in a QIcon. Icon hands PaintedIcon the size and a drawing lambda, and Draw switches on the
 * picture. Each case combines the shared shapes (the dot grid, the magnifier, the small cross and
 * the centre dot) with strokes of its own. The helpers leave their pen and brush on the painter,
 * so each case sets its own pen before drawing.
 */
#include "viewport/GeometryIcons.h"

#include "app/PaintedIcon.h"

#include <QPainterPath>

namespace GeometryIcons {

namespace {

// Every coordinate in Draw assumes this canvas, whose centre (12, 9) is where the crosses and dots
// are placed.
constexpr int Width = 24;
constexpr int Height = 18;
const QColor Ink(40, 40, 40);
const QColor Blue(0, 80, 170);
const QColor Red(200, 30, 30);
const QColor Green(0, 150, 0);

// A 3 by 3 grid, with x at 4, 12 and 20 and y at 3, 9 and 15. The 2-wide round-capped pen makes
// each point a small round dot.
void Dots(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    for (int x = 4; x <= 20; x += 8)
        for (int y = 3; y <= 15; y += 6)
            p.drawPoint(x, y);
}

// The lens is centred on (10, 8) with radius 6. The handle starts at (14.5, 12.5), about 6.4 from
// the centre, so it begins just outside the lens.
void Magnifier(QPainter& p) {
    p.setPen(QPen(Ink, 1.6));
    p.drawEllipse(QPointF(10, 8), 6, 6);
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 12.5), QPointF(19, 17));
}

void Dot(QPainter& p) {
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 9), 3, 3);
}

// A plus sign with arms reaching 4 each way from `at`, 8 pixels across in all.
void SmallCross(QPainter& p, const QPointF& at, const QColor& colour) {
    p.setPen(QPen(colour, 1.4));
    p.drawLine(at - QPointF(4, 0), at + QPointF(4, 0));
    p.drawLine(at - QPointF(0, 4), at + QPointF(0, 4));
}

void Draw(QPainter& p, Picture picture) {
    switch (picture) {
    case Picture::Mouse: {
        QPainterPath arrow;
        arrow.moveTo(8, 1);
        arrow.lineTo(8, 15);
        arrow.lineTo(11, 12);
        arrow.lineTo(14, 17);
        arrow.lineTo(16, 16);
        arrow.lineTo(13, 11);
        arrow.lineTo(17, 11);
        arrow.closeSubpath();
        // The arrow is filled white before it is outlined, so the outline is drawn over the fill.
        p.fillPath(arrow, Qt::white);
        p.setPen(QPen(Ink, 1.2));
        p.drawPath(arrow);
        break;
    }
    case Picture::Keyboard:
        p.setPen(QPen(Ink, 1.2));
        p.drawRoundedRect(QRectF(1.5, 3.5, 21, 12), 2, 2);
        // One row of six key dots (x = 4 to 19) and, below it, a row of five (x = 5 to 17), then a
        // line for the space bar.
        for (int x = 4; x <= 19; x += 3)
            p.drawPoint(x, 7);
        for (int x = 5; x <= 18; x += 3)
            p.drawPoint(x, 10);
        p.drawLine(7, 13, 17, 13);
        break;
    case Picture::Axes:
        // Red horizontal axis and green vertical axis, both starting from (4, 15).
        p.setPen(QPen(Red, 1.6));
        p.drawLine(4, 15, 21, 15);
        p.setPen(QPen(Green, 1.6));
        p.drawLine(4, 15, 4, 1);
        break;
    case Picture::Cursor:
        p.setPen(QPen(Green, 1.2));
        p.drawRect(QRectF(6.5, 3.5, 11, 11));
        p.drawLine(2, 9, 22, 9);
        // The crosshair spans the whole canvas height, and a red 3 by 3 square sits where the
        // lines cross.
        p.drawLine(12, 0, 12, 18);
        p.fillRect(QRectF(10.5, 7.5, 3, 3), Red);
        break;
    case Picture::Grid:
        Dots(p, Ink);
        break;
    case Picture::SnapGrid:
        // Grey dots, so that the red cross on top carries the colour.
        Dots(p, QColor(150, 150, 150));
        SmallCross(p, QPointF(12, 9), Red);
        break;
    case Picture::SnapPoint:
        Dot(p);
        SmallCross(p, QPointF(12, 9), Red);
        break;
    case Picture::SnapLine:
        p.setPen(QPen(Ink, 1.6));
        p.drawLine(2, 16, 22, 2);
        SmallCross(p, QPointF(12, 9), Red);
        break;
    case Picture::Point:
        Dot(p);
        break;
    case Picture::Intersection:
        p.setPen(QPen(Ink, 1.6));
        p.drawLine(2, 16, 22, 2);
        p.drawLine(2, 2, 22, 16);
        // The dot's brush is set and the pen removed, so the red dot at the crossing (12, 9) has
        // no outline.
        p.setBrush(Red);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 9), 2.5, 2.5);
        break;
    case Picture::Line:
        p.setPen(QPen(Blue, 1.8));
        p.drawLine(3, 15, 21, 3);
        break;
    case Picture::Polyline:
        p.setPen(QPen(Blue, 1.8));
        p.drawPolyline(QPolygonF({{2, 15}, {8, 4}, {15, 13}, {22, 3}}));
        break;
    case Picture::Delete:
        p.setPen(QPen(Red, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(6, 3, 18, 15);
        p.drawLine(18, 3, 6, 15);
        break;
    case Picture::ZoomAll:
        Magnifier(p);
        p.setPen(QPen(Blue, 1.2));
        // A small blue square drawn inside the lens.
        p.drawRect(QRectF(7.5, 5.5, 5, 5));
        break;
    case Picture::ZoomIn:
        Magnifier(p);
        SmallCross(p, QPointF(10, 8), Blue);
        break;
    case Picture::ZoomOut:
        Magnifier(p);
        p.setPen(QPen(Blue, 1.4));
        p.drawLine(QPointF(6, 8), QPointF(14, 8));
        break;
    }
}

} // namespace

// The lambda captures the picture by value, so it still holds it after Icon returns.
QIcon Icon(Picture picture) {
    return PaintedIcon({Width, Height}, [picture](QPainter& p) { Draw(p, picture); });
}

} // namespace GeometryIcons
