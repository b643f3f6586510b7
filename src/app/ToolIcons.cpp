/*
 * Draws the tool bar pictures at 24×24 pixels with QPainter instead of loading image files. Every
 * picture goes through Drawn, which sets a 1.5-pixel dark ink pen before the picture's own
 * drawing, so outlines share one look unless a picture sets its own pen. Page and Text are shared
 * pieces. Page paints a white sheet with a folded corner and is used by New, ImportDxf and Report;
 * Text writes bold centred text and is used by ImportDxf and Glyph.
 */
#include "app/ToolIcons.h"

#include "app/PaintedIcon.h"

#include <QPainterPath>

namespace ToolIcons {

namespace {

constexpr int Size = 24;
const QColor Ink(40, 40, 40);
const QColor Blue(0, 70, 150);

QIcon Drawn(const std::function<void(QPainter&)>& draw) {
    // Capturing draw by reference is sound here, because PaintedIcon calls the lambda before Drawn
    // returns.
    return PaintedIcon({Size, Size}, [&draw](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        draw(p);
    });
}

void Page(QPainter& p) {
    QPainterPath page;
    page.moveTo(5, 2);
    page.lineTo(15, 2);
    // The outline runs from (15, 2) to (20, 7) and cuts off the top-right corner; the two lines
    // after the fill draw the fold inside it.
    page.lineTo(20, 7);
    page.lineTo(20, 22);
    page.lineTo(5, 22);
    page.closeSubpath();
    p.fillPath(page, Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(15, 2), QPointF(15, 7));
    p.drawLine(QPointF(15, 7), QPointF(20, 7));
}

void Text(QPainter& p, const QRectF& box, const QString& text, int pixels, const QColor& color) {
    QFont font = p.font();
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    // This replaces the pen set by Drawn, so any line drawn after Text uses the text colour.
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

QIcon Icon(Picture picture) {
    switch (picture) {
    case Picture::New:
        return Drawn(Page);
    case Picture::Open:
        return Drawn([](QPainter& p) {
            p.setBrush(QColor(240, 200, 90));
            p.drawRect(QRectF(2, 6, 20, 15));
            // The folder's tab is drawn after its body, so it overlaps the body's top edge.
            p.drawRect(QRectF(2, 4, 8, 3));
        });
    case Picture::Save:
        return Drawn([](QPainter& p) {
            p.setBrush(Blue);
            p.drawRect(QRectF(3, 3, 18, 18));
            p.setBrush(Qt::white);
            // The white label and bottom plate are drawn after the blue body and cover it.
            p.drawRect(QRectF(7, 3, 10, 7));
            p.drawRect(QRectF(6, 13, 12, 8));
        });
    case Picture::PrintSetup:
        return Drawn([](QPainter& p) {
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 3, 10, 8));
            p.setBrush(QColor(180, 180, 180));
            p.drawRect(QRectF(3, 10, 18, 9));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 16, 10, 6));
        });
    case Picture::ImportDxf:
        return Drawn([](QPainter& p) {
            Page(p);
            Text(p, QRectF(2, 8, 21, 12), "DXF", 8, Blue);
        });
    case Picture::Process:
        return Drawn([](QPainter& p) {
            QPainterPath play;
            play.moveTo(6, 3);
            play.lineTo(21, 12);
            play.lineTo(6, 21);
            play.closeSubpath();
            p.fillPath(play, QColor(0, 140, 60));
            p.drawPath(play);
        });
    case Picture::EditStructure:
        return Drawn([](QPainter& p) {
            // A thicker blue pen replaces the ink, and three strokes draw two columns and a beam.
            p.setPen(QPen(Blue, 2.5));
            p.drawLine(QPointF(4, 21), QPointF(4, 7));
            p.drawLine(QPointF(4, 7), QPointF(20, 7));
            p.drawLine(QPointF(20, 7), QPointF(20, 21));
        });
    case Picture::Report:
        return Drawn([](QPainter& p) {
            Page(p);
            // Draws three text lines on the page at y = 10, 14 and 18.
            for (int y = 10; y <= 18; y += 4)
                p.drawLine(QPointF(8, y), QPointF(17, y));
        });
    case Picture::Exit:
        return Drawn([](QPainter& p) {
            p.setPen(QPen(QColor(190, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(6, 6), QPointF(18, 18));
            p.drawLine(QPointF(18, 6), QPointF(6, 18));
        });
    }
    // Reached only for a value outside the listed pictures, and gives an empty icon.
    return {};
}

QIcon Glyph(const QString& text) {
    // The glyph's text fills the whole 24-pixel square, bold and blue at 12 pixels.
    return Drawn([&text](QPainter& p) { Text(p, QRectF(0, 0, Size, Size), text, 12, Blue); });
}

} // namespace ToolIcons
