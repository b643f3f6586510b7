#pragma once

#include "BarResults.h"
#include "PhaseTimes.h"
#include "Solution.h"
#include "Structure.h"

namespace quenoro {

// Geometrically non-linear analysis of corotated pieces: the loads, settlements and free
// strains grow together in increments, each brought to equilibrium by Newton-Raphson until the
// out-of-balance force falls to `tolerance` relative to the forces in play; an increment that
// does not converge is retried smaller. Loads keep their direction. The results of the pieces
// go to `results` element by element.
Solution solveNonlinear(const Structure& structure, double tolerance, ResultCollector& results,
                        PhaseTimes* times);

} // namespace quenoro
