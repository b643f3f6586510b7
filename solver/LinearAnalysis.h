#pragma once

#include "BarResults.h"
#include "PhaseTimes.h"
#include "Solution.h"
#include "Structure.h"

namespace quenoro {

// Direct stiffness analysis, exact for Euler-Bernoulli pieces with their span loads. The
// results of the pieces go to `results` element by element.
Solution solveLinear(const Structure& structure, ResultCollector& results, PhaseTimes* times);

} // namespace quenoro
