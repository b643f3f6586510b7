#pragma once

#include "SparseSystem.h"
#include "Structure.h"

namespace quenoro {

// Factorises the stiffness matrix of the unstrained structure and throws SolverError naming a
// degree of freedom of the mechanism when the structure cannot carry loads.
void factoriseStable(const Structure& structure, const SparseSystem& system,
                     Factorisation& factorisation);

} // namespace quenoro
