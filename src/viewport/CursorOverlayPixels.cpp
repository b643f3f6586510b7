/*
 * Returns the 23-pixel square from cx-11 to cx+11, and, while the cursor button is down, a 3-pixel
 * full-width row and full-height column through it.
 */
#include "viewport/CursorOverlayPixels.h"

#include "app/Form1.h"
#include "scene/Viewer.h"

#include <QToolButton>

QRegion CursorOverlayPixels(const TForm1& form) {
    const int cx = form.CursorX;
    const int cy = form.CursorY;
    QRegion area(cx - 11, cy - 11, 23, 23);
    if (form.cursorButton->isChecked()) {
        area += QRect(0, cy - 1, form.GLSceneViewer->width(), 3);
        area += QRect(cx - 1, 0, 3, form.GLSceneViewer->height());
    }
    return area;
}
