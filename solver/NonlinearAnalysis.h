#pragma once

#include "BarResults.h"
#include "PhaseTimes.h"
#include "Solution.h"
#include "Structure.h"

namespace quenoro {

// Geometrically non-linear analysis of corotated pieces: the loads, settlements and free
// strains grow together in increments that follow the path of equilibria, each brought to
// equilibrium by Newton-Raphson until the out-of-balance force at every free dof is within
// `tolerance` of the forces exerted there (or within their rounding). The increments grow while
// Newton-Raphson converges fast and the pieces turn little, and shrink when it does not. An
// unstable equilibrium on the way ends the run with the load level where the stability is lost;
// a path that cannot be followed, at a limit point for one, with the load level reached. The
// results of the pieces go to `results` element by element.
Solution solveNonlinear(const Structure& structure, double tolerance, ResultCollector& results,
                        PhaseTimes* times);

} // namespace quenoro
