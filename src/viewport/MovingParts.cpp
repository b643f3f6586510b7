/*
 * Builds the region that the pointer-driven overlays cover at this moment. That is a square around
 * the cursor, plus full-width and full-height strips when the cursor button is checked, plus the
 * pixel boxes of the rubber band and the pick rectangle while each is shown.
 */
#include "viewport/MovingParts.h"

#include "app/Form1.h"
#include "scene/Lines.h"
#include "scene/Viewer.h"
#include "viewport/Pointer.h"
#include "viewport/ViewerPixels.h"

#include <QToolButton>

namespace {

// Antialiased lines spill a pixel or two past their vertices.
constexpr int Spill = 3;

QRect Extent(const TForm1& form, const korv::scene::Lines& line, const QVector3D& offset) {
    QRect extent;
    // Uniting with the empty starting rect gives the first vertex's pixel, and each later vertex
    // grows the box. Spill then widens it on every side.
    for (int i = 0; i < line.vertexCount(); ++i) {
        const QPoint pixel = PixelOfWorld(*form.GLSceneViewer, line.vertex(i) + offset);
        extent |= QRect(pixel, QSize(1, 1));
    }
    return extent.adjusted(-Spill, -Spill, Spill, Spill);
}

QRegion Overlay(const TForm1& form) {
    const int cx = form.CursorX;
    const int cy = form.CursorY;
    // The square is 23 by 23 and runs from 11 pixels before the cursor to 11 pixels after it on
    // each axis.
    QRegion area(cx - 11, cy - 11, 23, 23);
    if (form.cursorButton->isChecked()) {
        // The crosshair lines get 3-pixel strips, from one pixel before the cursor's row or column
        // to one pixel after it.
        area += QRect(0, cy - 1, form.GLSceneViewer->width(), 3);
        area += QRect(cx - 1, 0, 3, form.GLSceneViewer->height());
    }
    return area;
}

} // namespace

QRegion MovingParts(const TForm1& form) {
    QRegion area = Overlay(form);
    if (form.LineBase->shown())
        area += Extent(form, *form.LineBase, PanOffset(form));
    if (form.ZRect->shown())
        area += Extent(form, *form.ZRect, QVector3D());
    return area;
}
