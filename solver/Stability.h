#pragma once

#include "SparseSystem.h"
#include "Structure.h"

namespace quenoro {

// Fails for a structure that can move without straining, naming the dof of `equation` when it
// is one (>= 0).
[[noreturn]] void throwMechanism(const Structure& structure, const SparseSystem& system,
                                 int equation);

// Factorises the stiffness matrix of the unstrained structure and throws SolverError naming a
// degree of freedom of the mechanism when the structure cannot carry loads.
void factoriseStable(const Structure& structure, const SparseSystem& system,
                     Factorisation& factorisation);

} // namespace quenoro
