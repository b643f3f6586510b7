#include "Stability.h"

#include "SolverError.h"

namespace quenoro {

[[noreturn]] void throwMechanism(const Structure& structure, const SparseSystem& system,
                                 int equation) {
    const std::string reason = "A estrutura é hipostática (mecanismo)";
    for (int dof = 0; equation >= 0 && dof < structure.dofCount; ++dof)
        if (system.equationOf(dof) == equation)
            throw SolverError(reason + ", livre em: " + structure.describeDof(dof) + ".");
    throw SolverError(reason + ".");
}

void factoriseStable(const Structure& structure, const SparseSystem& system,
                     Factorisation& factorisation) {
    // A direction that no piece stiffens at all, such as one of a node without elements.
    const SparseMatrix& k = system.matrix();
    for (int c = 0; c < k.cols(); ++c)
        if (!(diagonalOf(k, c) > 0))
            throwMechanism(structure, system, c);
    if (!factorisation.factorise(k))
        throwMechanism(structure, system, -1);
    const int equation = factorisation.mechanismEquation(k);
    if (equation >= 0)
        throwMechanism(structure, system, equation);
}

} // namespace quenoro
