#pragma once

#include <Eigen/Core>

namespace quenoro {

// Relations of one straight piece in its own axes: x from its start to its end, y to the left.
// Local end values are ordered u1 v1 r1 u2 v2 r2; end forces are those that the nodes exert on
// the piece. A beam piece is an Euler-Bernoulli member with rigid ends, a bar piece carries only
// axial force between its nodes and spans its load like a simply supported beam.

using Vec6 = Eigen::Matrix<double, 6, 1>;
using Mat6 = Eigen::Matrix<double, 6, 6>;

struct Section {
    double axial = 0;   // EA
    double bending = 0; // EI
};

// Loads per unit length, linear from the piece's start to its end, in the piece's axes.
struct PieceLoads {
    double transverseStart = 0, transverseEnd = 0, axialStart = 0, axialEnd = 0;
};

// Free strain of the centroid axis and free curvature (d2v/dx2) from temperature.
struct FreeStrain {
    double axial = 0;
    double curvature = 0;
};

Mat6 beamStiffness(double length, const Section& section);
Mat6 barStiffness(double length, const Section& section);

// Nodal loads that stand for the span load: for a beam those of its clamped ends (so that the
// nodal displacements are exact), for a bar its static share at each end.
Vec6 beamSpanLoads(double length, const PieceLoads& loads);
Vec6 barSpanLoads(double length, const PieceLoads& loads);

// Nodal loads that produce the free strain of a piece whose ends were held.
Vec6 freeStrainLoads(const Section& section, const FreeStrain& strain, bool bending);

// Rotation from global to piece axes for one node's translations and rotation, both ends.
Mat6 globalToLocal(double cosine, double sine);

// Everything that fixes the piece's state: its end values and end forces, local.
struct PieceState {
    double length = 0;
    Section section;
    PieceLoads loads;
    FreeStrain strain;
    Vec6 displacement = Vec6::Zero();
    Vec6 force = Vec6::Zero();
    bool bar = false; // the start rotation follows from both end deflections
};

struct PointValues {
    double normal = 0; // tension positive
    double shear = 0;  // dM/dx
    double moment = 0; // positive with the +y fibre in tension
    double u = 0, v = 0, rotation = 0;
};

// Values at distance x from the start, integrated exactly from the start's end forces and the
// span loads; the end of the piece is read from its end values directly.
PointValues valuesAt(const PieceState& state, double x);
PointValues valuesAtEnd(const PieceState& state);

} // namespace quenoro
