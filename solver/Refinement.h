#pragma once

#include "ElementStrains.h"
#include "SparseSystem.h"
#include "Structure.h"

#include <Eigen/Core>

#include <vector>

namespace quenoro {

// Solves for the displacements of the model nodes under `force` (per dof: the nodal loads and
// what the elements carry to their end nodes) with the settlements held, refining the solution
// with the out-of-balance forces that the elements' strains leave, taken in extended precision,
// until the corrections are down to rounding. A factor of the stiffness, rounded as it is,
// answers a long chain of elements only to a few digits; each correction with it wins them
// again. Throws SolverError when the corrections do not shrink: the digits of double cannot
// hold the structure's answer. Inner dofs are left at zero.
template <typename Factoriser>
std::vector<double> solveRefined(const Structure& structure, const SparseSystem& system,
                                 const Factoriser& factorisation,
                                 const ElementStrainStiffness& elements,
                                 const std::vector<double>& force);

// The refinement's steps, apart from the factor that solves for a correction.
class Refinement {
public:
    Refinement(const Structure& structure, const SparseSystem& system,
               const ElementStrainStiffness& elements, const std::vector<double>& force);

    // The out-of-balance forces at the current displacements, per equation.
    Eigen::VectorXd outOfBalance() const;
    // Adds the correction; true once the displacements are as exact as double holds them.
    bool add(const Eigen::VectorXd& correction);
    std::vector<double> take() { return std::move(u); }

private:
    double size(const Eigen::VectorXd& values) const;

    const Structure& s;
    const SparseSystem& system;
    const ElementStrainStiffness& elements;
    const std::vector<double>& force;
    std::vector<double> u;
    Eigen::VectorXd weight; // per equation: its diagonal stiffness
    double lastCorrection = -1;
    int steps = 0;
};

template <typename Factoriser>
std::vector<double> solveRefined(const Structure& structure, const SparseSystem& system,
                                 const Factoriser& factorisation,
                                 const ElementStrainStiffness& elements,
                                 const std::vector<double>& force) {
    Refinement refinement(structure, system, elements, force);
    while (!refinement.add(factorisation.solve(refinement.outOfBalance()))) {
    }
    return refinement.take();
}

} // namespace quenoro
