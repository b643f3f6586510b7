#pragma once

#include "Corotational.h"
#include "ElementCondensation.h"
#include "PhaseTimes.h"
#include "SparseSystem.h"
#include "Structure.h"

#include <vector>

namespace quenoro {

// Equilibrium of the corotated pieces under the loads, settlements and free strains times a load
// factor, sought by Newton-Raphson from the equilibrium at a smaller factor: one increment of a
// geometrically non-linear analysis. Loads keep their direction; span loads stand as fixed nodal
// loads, taken on the undeformed pieces.
class NewtonRaphson {
public:
    enum class Result {
        Converged, // in equilibrium, with a positive definite tangent
        Unstable,  // in equilibrium, with a tangent that is not positive definite
        Cut,       // the increment's first correction turns the pieces further than allowed
        Failed,    // no equilibrium found on the path the increment set out on
        Exhausted, // the corrections of the whole run are spent
    };

    struct Outcome {
        Result result = Result::Failed;
        double cut = 1; // for Cut: of the increment, to bring its first correction within bounds
        // Radians that the increment's first step (its predictor) turned a piece's chord or a
        // node, that its later corrections did at most, and that the whole increment did.
        double predictorTurn = 0;
        double largestCorrection = 0;
        double incrementTurn = 0;
    };

    NewtonRaphson(const Structure& structure, double tolerance, PhaseTimes* times);

    // Factorises the tangent of the unloaded structure; throws SolverError for a mechanism.
    void requireStable();

    // Seeks the equilibrium at `factor` from the equilibrium `start`. An increment whose first
    // step turns the pieces further than `turnCap` is given up at once, as Cut.
    Outcome attempt(const Displacements& start, double factor, double turnCap);

    // Swaps the equilibrium that the last attempt reached into `u`.
    void takeEquilibrium(Displacements& u) { std::swap(u, trial); }

private:
    Outcome iterate(const Displacements& start, double factor, double turnCap);
    Outcome converged(const Displacements& start, Outcome outcome, bool predicted, bool factorised);
    void assemble(const Displacements& u, double factor);
    double outOfBalance(double factor) const;
    bool factorise();
    bool solveCorrection();
    void recoverInner(int element);
    void addCorrection();

    const Structure& s;
    SparseSystem system;
    Factorisation factorisation;
    bool factorisedAtStart = false; // the factorisation is the tangent at the last equilibrium
    bool indefinite = false;        // the factorised tangent
    std::vector<ElementCondensation> condensation; // per element, at the last assembly
    std::vector<Mat6> tangents;                    // of one element's pieces
    int innerNegatives = 0;                        // pivots of the elements' inner dofs
    bool innerFailed = false;                      // an inner pivot was exactly zero
    PhaseTimes* times;
    double tolerance;
    int corrections = 0;      // of the run
    std::vector<double> load; // per dof, at the full loads
    std::vector<double> internal;
    // Per dof, over the pieces: the sum of (tolerance + rounding) times the size of their forces
    // and rounding times |tangent| |displacements|; the loads' part is added when it is used.
    std::vector<double> acceptable;
    std::vector<double> residual; // out-of-balance forces per dof, 0 where held
    std::vector<double> carried;  // per dof: brought to the end nodes from the inner dofs
    // Kept from one use to the next: new memory costs more than the arithmetic done in it.
    Displacements trial;            // displacements tried for an increment
    std::vector<double> correction; // of one iteration, per dof
    std::vector<double> predictor;  // the first step of an increment, per dof
};

} // namespace quenoro
