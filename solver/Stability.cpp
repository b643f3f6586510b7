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

void requireStiffDirections(const Structure& structure, const SparseSystem& system) {
    const SparseMatrix& k = system.matrix();
    for (int c = 0; c < k.cols(); ++c)
        if (!(diagonalOf(k, c) > 0))
            throwMechanism(structure, system, c);
}

} // namespace quenoro
