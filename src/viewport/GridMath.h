#pragma once

#include <QString>
#include <QtGlobal>

// The arithmetic of the point grid and of grid snapping, in model units.

// The spacing typed into a grid spacing field. A text that does not read as a number (something
// pasted in) counts as 0, which turns the grid along that axis into its single line and turns
// grid snapping off, the same as an emptied field.
double GridSpacing(const QString& text);

// The grid indices from trunc(low / spacing) to trunc(high / spacing), truncated towards zero, so
// that every multiple of the spacing between low and high is covered. A spacing of 0 collapses
// the axis to the single index 0 (the coordinate 0). first > last means no index.
struct GridIndexRange {
    qint64 first = 0;
    qint64 last = 0;
};
GridIndexRange GridIndices(double low, double high, double spacing);

// Points of the grid closer than this many pixels are not drawn at all: a spacing tiny against
// the visible window would otherwise make every redraw take ages.
constexpr double MinGridPixels = 3.0;
// Whether the grid along one axis is too dense to draw at this zoom.
bool GridTooDense(double spacing, double unitsPerPixel);
// The spacing along one axis as drawn at this zoom: a spacing too dense to draw counts as 0, so
// that the axis collapses onto its single line while the other axis is still drawn, and grid
// snapping, which needs both axes, is off rather than jumping to points nobody sees.
double DrawnGridSpacing(double spacing, double unitsPerPixel);

// The multiple of the spacing nearest to the value (halves go to the even multiple).
double SnapToGrid(double value, double spacing);
