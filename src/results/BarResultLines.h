#pragma once

#include "results/ColorScale.h"
#include "results/CombinationResults.h"

#include <QVector3D>
#include <vector>

// A bar as the result drawings see it: the two vertices of its scene line, start node first, and
// its length.
struct BarEnds {
    QVector3D start;
    QVector3D end;
    double length = 0;
};

// The result lines of one bar for one display kind, in model coordinates.
struct BarResultLines {
    std::vector<QVector3D> finalPosition; // deformed shape (displacement kinds)
    std::vector<QVector3D> diagram;       // diagram curve (internal-force kinds)
    std::vector<QVector3D> borderStart;   // closing line of the diagram at the start node
    std::vector<QVector3D> borderEnd;     // and at the end node
    std::vector<QVector3D> colorLine;     // along the bar, slightly in front of it
    std::vector<RampColor> colors;        // one per colour line vertex
};

// Draws one bar's results of kind -1, -2, -3 (ux, uy, rz on the deformed shape, displacements
// times `scale`) or 1, 2, 3 (N, V, M diagrams, `scale` model units per unit of force, positive
// values to the left of the bar), with the colour line coloured between `range`'s extremes.
BarResultLines DrawBarResults(const BarEnds& bar, const BarRows& rows, int kind, double scale,
                              const Extremes& range);
