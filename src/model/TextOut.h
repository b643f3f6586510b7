#pragma once

#include <QString>
#include <QVector3D>

namespace korv::scene {
class DirectCanvas;
}

// The bitmap font of the viewport's labels (the one font the direct layers draw with).
constexpr int BitmapHelvetica10 = 6;

// Where a label of a point starts: a little to the right of and above it, the same distance on
// screen at every zoom.
QVector3D TextRasterPosition(double scale, double x, double y, double z);

// Draws a label for the model point (x, y, z) inside a direct layer's render callback, in the
// colour the caller has set.
void GLTextOut(korv::scene::DirectCanvas& canvas, const QString& text, int font, double scale,
               double x, double y, double z);
