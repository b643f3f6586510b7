#include "Refinement.h"

#include "SolverError.h"
#include "Stability.h"

#include <cmath>
#include <limits>

namespace quenoro {

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();
// Corrections that stop shrinking this fast are rounding feeding on itself.
constexpr double slowestShrink = 0.5;
constexpr int correctionLimit = 40;

} // namespace

Refinement::Refinement(const Structure& structure, const SparseSystem& system,
                       const ElementStrainStiffness& elements, const std::vector<double>& force)
    : s(structure), system(system), elements(elements), force(force), u(structure.prescribed),
      weight(system.equationCount()) {
    for (int eq = 0; eq < system.equationCount(); ++eq)
        weight(eq) = diagonalOf(system.matrix(), eq);
}

Eigen::VectorXd Refinement::outOfBalance() const {
    const std::vector<long double> taken = elements.forces(system, u);
    Eigen::VectorXd rhs(system.equationCount());
    for (int dof = 0; dof < s.dofCount; ++dof)
        if (const int eq = system.equationOf(dof); eq >= 0)
            rhs(eq) = static_cast<double>(force[dof] - taken[eq]);
    return rhs;
}

// Sizes are taken with the diagonal stiffness as weights, so that translations and rotations
// count alike.
double Refinement::size(const Eigen::VectorXd& values) const {
    return std::sqrt((weight.array() * values.array().square()).sum());
}

// Once the correction is no larger than what rounding the displacements leaves, or so small
// that the next one, shrunk as this one was, would be, the displacements are all double holds.
bool Refinement::add(const Eigen::VectorXd& correction) {
    Eigen::VectorXd current(system.equationCount());
    for (int dof = 0; dof < s.dofCount; ++dof) {
        const int eq = system.equationOf(dof);
        if (eq >= 0) {
            u[dof] += correction(eq);
            current(eq) = u[dof];
        }
    }
    const double corrected = size(correction);
    const double reached = size(current);
    if (!std::isfinite(corrected) || !std::isfinite(reached))
        throw SolverError("A solução não é finita.");
    const bool first = lastCorrection < 0;
    if (corrected <= 16 * epsilon * reached ||
        (!first && corrected * corrected <= epsilon * reached * lastCorrection))
        return true;
    if ((!first && corrected > slowestShrink * lastCorrection) || ++steps > correctionLimit)
        throwIllConditioned();
    lastCorrection = corrected;
    return false;
}

} // namespace quenoro
