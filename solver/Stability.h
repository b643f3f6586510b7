#pragma once

#include "ElementStrains.h"
#include "SparseSystem.h"
#include "Structure.h"

#include <Eigen/Core>

#include <vector>

namespace quenoro {

// Fails for a structure that can move without straining, naming the dof of `equation` when it
// is one (>= 0).
[[noreturn]] void throwMechanism(const Structure& structure, const SparseSystem& system,
                                 int equation);

// Fails for a structure whose answer the digits of double cannot hold.
[[noreturn]] void throwIllConditioned();

// Fails for a direction that no element stiffens at all, such as one of a node without elements.
void requireStiffDirections(const Structure& structure, const SparseSystem& system);

// The equations whose pivots are weak enough against their diagonal entries to be a mechanism's,
// weakest first. A pivot alone cannot tell: rounding leaves a mechanism's pivot larger the more
// pieces it runs through, and a long chain of elements that is no mechanism has weak pivots too.
std::vector<int> weakPivotEquations(const SparseMatrix& matrix, const Eigen::VectorXd& pivot);

// Whether the motion that the factor gives for a unit force at `equation` strains the elements:
// a mechanism's motion strains them by no more than rounding, whatever the pieces it runs through.
template <typename Factoriser>
bool movesWithoutStraining(const Structure& structure, const SparseSystem& system,
                           const Factoriser& factorisation, const ElementStrainStiffness& elements,
                           int equation);
bool strainsOnlyByRounding(const Structure& structure, const SparseSystem& system,
                           const ElementStrainStiffness& elements, const Eigen::VectorXd& motion);
// Per equation: the forces that the elements' strains for `motion` (per equation) take.
Eigen::VectorXd strainForces(const Structure& structure, const SparseSystem& system,
                             const ElementStrainStiffness& elements, const Eigen::VectorXd& motion);

// A stiffness whose factor broke down at `equation`: a mechanism, or digits run out.
[[noreturn]] void throwUnfactorisable(const Structure& structure, const SparseSystem& system,
                                      const ElementStrainStiffness& elements, int equation);

// Factorises the stiffness matrix of the unstrained structure and throws SolverError naming a
// degree of freedom of the mechanism when the structure cannot carry loads. A factor that
// breaks down on a structure that is no mechanism is a stiffness too ill-conditioned for double.
template <typename Factoriser>
void factoriseStable(const Structure& structure, const SparseSystem& system,
                     Factoriser& factorisation, const ElementStrainStiffness& elements) {
    requireStiffDirections(structure, system);
    if (!factorisation.factorise(system.matrix()))
        throwUnfactorisable(structure, system, elements, factorisation.failedEquation());
    for (int equation : weakPivotEquations(system.matrix(), factorisation.pivots()))
        if (movesWithoutStraining(structure, system, factorisation, elements, equation))
            throwMechanism(structure, system, equation);
}

template <typename Factoriser>
bool movesWithoutStraining(const Structure& structure, const SparseSystem& system,
                           const Factoriser& factorisation, const ElementStrainStiffness& elements,
                           int equation) {
    Eigen::VectorXd unit = Eigen::VectorXd::Zero(system.equationCount());
    unit(equation) = 1;
    const Eigen::VectorXd motion = factorisation.solve(unit);
    // The factor's answer holds a mechanism's motion and some of the structure's own softest
    // ones, which rounding puts there in proportion as the chain is long. Answering what the
    // elements leave unbalanced once more gives a mechanism's motion alone, since the elements
    // resist none of it; a structure's answer shrinks instead, and strains as any motion does.
    return strainsOnlyByRounding(structure, system, elements, motion) ||
           strainsOnlyByRounding(
               structure, system, elements,
               factorisation.solve(unit - strainForces(structure, system, elements, motion)));
}

} // namespace quenoro
