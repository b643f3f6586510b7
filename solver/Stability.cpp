#include "Stability.h"

#include "SolverError.h"

#include <algorithm>
#include <limits>

namespace quenoro {

namespace {

// A mechanism's pivot is rounding, some 1e-16 of its diagonal entry times what the pieces it
// runs through add; a structure's weakest pivots stay well above this.
constexpr double weakPivot = 1e-8;
constexpr std::size_t candidatesTried = 4;
// The strain energy of a motion against what its dofs' diagonal stiffnesses would store. For a
// mechanism's motion, as the factor gives it, it is what rounding leaves: 1e-30 for a beam of ten
// bars on one pin, 1e-23 for a thousand, 1e-20 for three thousand and 1e-19 for ten thousand;
// answered once more, the motion of three thousand comes down to 1e-30. For a structure's it is
// no less than the reciprocal of the stiffness's condition number: 5e-13 for a cantilever of a
// thousand bars of 1 m, 5e-17 for one of ten thousand bars of 1 cm. Between the two the digits
// of double cannot tell a mechanism from a structure, and the structure is not solved either.
constexpr double roundingStrain = 1e-20;

} // namespace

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

std::vector<int> weakPivotEquations(const SparseMatrix& matrix, const Eigen::VectorXd& pivot) {
    std::vector<std::pair<double, int>> weak;
    for (int c = 0; c < matrix.cols(); ++c) {
        const double ratio = pivot(c) / diagonalOf(matrix, c);
        if (ratio <= weakPivot)
            weak.emplace_back(ratio, c);
    }
    const std::size_t kept = std::min(weak.size(), candidatesTried);
    std::partial_sort(weak.begin(), weak.begin() + kept, weak.end());
    std::vector<int> equations;
    for (std::size_t i = 0; i < kept; ++i)
        equations.push_back(weak[i].second);
    return equations;
}

namespace {

std::vector<double> perDof(const Structure& structure, const SparseSystem& system,
                           const Eigen::VectorXd& motion) {
    std::vector<double> values(structure.dofCount, 0.0);
    for (int dof = 0; dof < structure.dofCount; ++dof)
        if (const int eq = system.equationOf(dof); eq >= 0)
            values[dof] = motion(eq);
    return values;
}

} // namespace

bool strainsOnlyByRounding(const Structure& structure, const SparseSystem& system,
                           const ElementStrainStiffness& elements, const Eigen::VectorXd& motion) {
    long double stored = 0;
    for (int eq = 0; eq < system.equationCount(); ++eq)
        stored +=
            diagonalOf(system.matrix(), eq) * static_cast<long double>(motion(eq)) * motion(eq);
    return !(elements.energy(perDof(structure, system, motion)) > roundingStrain * stored);
}

Eigen::VectorXd strainForces(const Structure& structure, const SparseSystem& system,
                             const ElementStrainStiffness& elements,
                             const Eigen::VectorXd& motion) {
    const std::vector<long double> taken =
        elements.forces(system, perDof(structure, system, motion));
    Eigen::VectorXd forces(system.equationCount());
    for (int eq = 0; eq < system.equationCount(); ++eq)
        forces(eq) = static_cast<double>(taken[eq]);
    return forces;
}

[[noreturn]] void throwUnfactorisable(const Structure& structure, const SparseSystem& system,
                                      const ElementStrainStiffness& elements, int equation) {
    Factorisation indefinite;
    indefinite.analyse(system.matrix());
    if (!indefinite.factorise(system.matrix()) ||
        (equation >= 0 && movesWithoutStraining(structure, system, indefinite, elements, equation)))
        throwMechanism(structure, system, equation);
    for (int weak : weakPivotEquations(system.matrix(), indefinite.pivots()))
        if (movesWithoutStraining(structure, system, indefinite, elements, weak))
            throwMechanism(structure, system, weak);
    throwIllConditioned();
}

[[noreturn]] void throwIllConditioned() {
    throw SolverError("A estrutura é mal condicionada: os algarismos da precisão dupla não "
                      "bastam para calcular os seus deslocamentos.");
}

} // namespace quenoro
