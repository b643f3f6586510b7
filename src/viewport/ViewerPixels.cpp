/*
 * Maps a world point to a viewport pixel with the origin at the top left, by flipping its window y
 * against the window y of the viewport's top edge.
 */
#include "viewport/ViewerPixels.h"

#include "scene/Viewer.h"

#include <cmath>

namespace {
int Rounded(float value) {
    return int(std::nearbyint(value));
}
} // namespace

QPoint PixelOfWorld(const korv::scene::Viewer& viewer, const QVector3D& world) {
    const QVector3D window = viewer.worldToScreen(world);
    // The top-right pixel goes to world coordinates and back, which gives the top edge's window y
    // in the viewer's own projection.
    const QVector3D topRight =
        viewer.worldToScreen(viewer.screenToWorld(QPointF(viewer.width(), 0)));
    return QPoint(Rounded(window.x()), Rounded(topRight.y()) - Rounded(window.y()));
}
