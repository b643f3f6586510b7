#pragma once

#include "PieceMechanics.h"

#include <array>
#include <vector>

namespace quenoro {

// A piece at the solution: its local state in axes that start at its (displaced) start node
// and point along (cosine, sine), the undeformed axis in a linear analysis, the deformed chord
// in a non-linear one.
struct PieceResult {
    PieceState state;
    double cosine = 1, sine = 0;
    std::array<double, 2> originShift{}; // displacement of the axes' origin
    // N and V are given along and across the bent piece at each point; otherwise along and
    // across its axes, as small-displacement theory has them.
    bool forcesAlongTangent = false;
};

struct Solution {
    std::vector<double> displacement; // per dof
    std::vector<double> endForceSum;  // per dof: sum of the pieces' global end forces
};

} // namespace quenoro
