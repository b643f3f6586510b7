#include "Stability.h"

#include "SolverError.h"

namespace quenoro {

void factoriseStable(const Structure& structure, const SparseSystem& system,
                     Factorisation& factorisation) {
    const std::string reason = "the structure is a mechanism";
    if (!factorisation.factorise(system.matrix()))
        throw SolverError(reason);
    const int equation = factorisation.mechanismEquation(system.matrix());
    if (equation < 0)
        return;
    for (int dof = 0; dof < structure.dofCount; ++dof)
        if (system.equationOf(dof) == equation)
            throw SolverError(reason + " (free: " + structure.describeDof(dof) + ")");
    throw SolverError(reason);
}

} // namespace quenoro
