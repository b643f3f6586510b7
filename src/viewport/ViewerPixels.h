#pragma once

#include <QPoint>
#include <QVector3D>

namespace korv::scene {
class Viewer;
}

// The viewport pixel (origin top-left, y down) of a world point: its window x rounded, and the
// window y of the viewport's top edge minus its window y, each term rounded on its own.
QPoint PixelOfWorld(const korv::scene::Viewer& viewer, const QVector3D& world);
