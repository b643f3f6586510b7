/*
 * Places point labels and draws them on a direct canvas, skipping empty text.
 */
#include "model/TextOut.h"

#include "scene/DirectCanvas.h"

QVector3D TextRasterPosition(double scale, double x, double y, double z) {
    // At scale 10 the label starts 0.005 to the right and 0.05 above.
    return QVector3D(float(x + 0.05 / scale), float(y + 0.5 / scale), float(z));
}

void GLTextOut(korv::scene::DirectCanvas& canvas, const QString& text, int /*font*/, double scale,
               double x, double y, double z) {
    if (text.isEmpty())
        return;
    canvas.drawText(TextRasterPosition(scale, x, y, z), text);
}
