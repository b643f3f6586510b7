#pragma once

#include "PieceMechanics.h"
#include "Structure.h"

namespace quenoro {

// A piece that moves rigidly with the chord between its displaced ends and strains
// linearly relative to it. Beam pieces carry normal force and two end moments, bar pieces
// normal force only.
struct CorotatedPiece {
    double cosine = 1, sine = 0;           // deformed chord
    double length = 0;                     // deformed chord length
    double chordRotation = 0;              // from the undeformed axis
    Vec6 localDisplacement = Vec6::Zero(); // 0 0 r1 (elongation) 0 r2, relative to the chord
    Vec6 force = Vec6::Zero();             // global internal end forces
    Mat6 tangent = Mat6::Zero();           // global tangent stiffness
};

// The displacements of a non-linear analysis, per dof. They are held in extended precision: a
// piece's forces come from the differences of its ends' translations, and a short, stiff piece
// that has moved far needs more digits of them than double keeps, or its forces are lost in the
// rounding of where it is.
using Displacements = std::vector<long double>;

// A piece's end values (global axes) with its start's translation taken off, which is all its
// corotated state depends on: the differences come out as exact as they are small.
Vec6 relativeEndValues(const Piece& piece, const Displacements& u);

// State of a piece for the global displacements of its dofs; `strainFactor` scales its free
// strain. The tangent is formed only when asked for.
CorotatedPiece corotate(const Piece& piece, const Vec6& displacement, double strainFactor,
                        bool withTangent);

// The largest turn, in radians and to first order, that the displacements `change` (per dof)
// give to a piece's chord as it lies at the displacements `at`, or to a node.
double largestTurn(const Structure& structure, const Displacements& at,
                   const std::vector<double>& change);

} // namespace quenoro
