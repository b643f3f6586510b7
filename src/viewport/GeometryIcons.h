#pragma once

#include <QIcon>

// The pictures of the "Geometria" tool buttons, drawn by the program.
namespace GeometryIcons {

enum class Picture {
    Mouse,
    Keyboard,
    Axes,
    Cursor,
    Grid,
    SnapGrid,
    SnapPoint,
    SnapLine,
    Point,
    Intersection,
    Line,
    Polyline,
    Delete,
    ZoomAll,
    ZoomIn,
    ZoomOut,
};

QIcon Icon(Picture picture);

} // namespace GeometryIcons
