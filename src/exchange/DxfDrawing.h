#pragma once

#include <QStringList>
#include <QVector3D>

#include <vector>

namespace korv {

using DxfPolyline = std::vector<QVector3D>;

// What the drawing shows of one bar: its own line and the result lines of the last display.
struct DxfBar {
    DxfPolyline Structure;     // start and end of the bar
    DxfPolyline DiagramStart;  // closing line of the diagram at the start
    DxfPolyline DiagramEnd;    // closing line of the diagram at the end
    DxfPolyline Diagram;       // the diagram curve; empty when no diagram is shown
    DxfPolyline DeformedShape; // empty when no deformed shape is shown
};

// The lines of a DXF drawing of the bars: a layer table of "0", "ESTRUTURA", "DIAGRAMAS" and
// "DESLOCADA", then for each bar its structure as a polyline of `width` on "ESTRUTURA", its
// diagram as three polylines on "DIAGRAMAS" when it has one, its deformed shape as a polyline on
// "DESLOCADA" when it has one. Entities get the handles 1, 2, 3... in order. Numbers are in the
// general number form; Z is always written as 0.
QStringList dxfDrawing(const std::vector<DxfBar>& bars, double width);

} // namespace korv
