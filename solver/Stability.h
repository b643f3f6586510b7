#pragma once

#include "SparseSystem.h"
#include "Structure.h"

namespace quenoro {

// Fails for a structure that can move without straining, naming the dof of `equation` when it
// is one (>= 0).
[[noreturn]] void throwMechanism(const Structure& structure, const SparseSystem& system,
                                 int equation);

// Fails for a direction that no element stiffens at all, such as one of a node without elements.
void requireStiffDirections(const Structure& structure, const SparseSystem& system);

// Factorises the stiffness matrix of the unstrained structure and throws SolverError naming a
// degree of freedom of the mechanism when the structure cannot carry loads.
template <typename Factoriser>
void factoriseStable(const Structure& structure, const SparseSystem& system,
                     Factoriser& factorisation) {
    requireStiffDirections(structure, system);
    if (!factorisation.factorise(system.matrix()))
        throwMechanism(structure, system, factorisation.failedEquation());
    const int equation = factorisation.mechanismEquation(system.matrix());
    if (equation >= 0)
        throwMechanism(structure, system, equation);
}

} // namespace quenoro
