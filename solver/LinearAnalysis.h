#pragma once

#include "PhaseTimes.h"
#include "Solution.h"
#include "Structure.h"

namespace quenoro {

// Direct stiffness analysis, exact for Euler-Bernoulli pieces with their span loads.
Solution solveLinear(const Structure& structure, PhaseTimes* times);

} // namespace quenoro
