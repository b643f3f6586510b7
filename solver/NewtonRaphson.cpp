#include "NewtonRaphson.h"

#include "Corotational.h"
#include "ElementStrains.h"
#include "PieceRelations.h"
#include "Stability.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quenoro {

namespace {

constexpr int iterationLimit = 12; // corrections of one increment
// Corrections of a whole run: every run ends, however hard its path of equilibria. A path that
// turns its pieces through a few full circles takes a few hundred.
constexpr int iterationBudget = 2000;
// What rounding may leave of a force against the sizes of the terms it is summed from.
constexpr double roundingFloor = 16 * std::numeric_limits<double>::epsilon();
// What the rounding of where a piece's ends are leaves of its forces: moving an end by the last
// digit of its place changes them by this much of |tangent| |place|.
constexpr double placeFloor = 2 * std::numeric_limits<long double>::epsilon();
// Radians that the corrections after the first step of an increment may turn the pieces, when
// that step turned them less: further, Newton-Raphson is not converging, or it is taking the
// increment to another branch of equilibria.
constexpr double smallTurn = 0.01;
// A turn that only rounding makes.
constexpr double roundingTurn = 1e-9;

// The sizes of where a piece's ends are, against which the rounding of their places is taken.
Vec6 endValueSizes(const Piece& piece, const Displacements& u) {
    Vec6 size;
    for (int i = 0; i < 6; ++i)
        size(i) = piece.dof[i] >= 0 ? std::abs(static_cast<double>(u[piece.dof[i]])) : 0.0;
    return size;
}

} // namespace

NewtonRaphson::NewtonRaphson(const Structure& structure, double tolerance, PhaseTimes* times)
    : s(structure), system(structure), condensation(structure.elements.size()), times(times),
      tolerance(std::max(tolerance, 1e-12)), load(s.nodalLoad), residual(structure.dofCount, 0.0) {
    for (const Piece& piece : s.pieces) {
        const Vec6 local = spanLoads(piece, localLoads(piece, piece.cosine, piece.sine, 1.0));
        scatterAdd(piece, globalToLocal(piece.cosine, piece.sine).transpose() * local, load);
    }
}

void NewtonRaphson::requireStable() {
    assemble(Displacements(s.dofCount, 0.0L), 0.0);
    PhaseTimer timer(phase(times, &PhaseTimes::factorisation));
    if (innerFailed)
        throwMechanism(s, system, -1);
    factorisation.analyse(system.matrix());
    ElementStrainStiffness elements(s);
    for (int e = 0; e < static_cast<int>(s.elements.size()); ++e)
        elements.set(e, condensation[e].stiffness());
    factoriseStable(s, system, factorisation, elements);
    if (times)
        ++times->factorisations;
    factorisedAtStart = true;
}

NewtonRaphson::Outcome NewtonRaphson::attempt(const Displacements& start, double factor,
                                              double turnCap) {
    const Outcome outcome = iterate(start, factor, turnCap);
    // A converged attempt factorised the tangent at its equilibrium, the start of the next; one
    // that was cut, the tangent at its start.
    factorisedAtStart = outcome.result == Result::Converged || outcome.result == Result::Cut;
    return outcome;
}

// The first correction follows the tangent at `start`. Each later one must turn the pieces less
// than the first did, or than a small turn.
NewtonRaphson::Outcome NewtonRaphson::iterate(const Displacements& start, double factor,
                                              double turnCap) {
    trial = start;
    for (int dof = 0; dof < s.dofCount; ++dof)
        if (s.held[dof])
            trial[dof] = factor * s.prescribed[dof];
    Outcome outcome;
    for (int iteration = 0; iteration <= iterationLimit; ++iteration) {
        assemble(trial, factor);
        const double out = outOfBalance(factor);
        if (!std::isfinite(out))
            return outcome;
        if (out <= 1) {
            // In balance, the state is an equilibrium once the correction that its tangent
            // calls for is rounding: out-of-balance forces within their floor at every dof may
            // still add up, over a long chain of pieces, to a load that moves it.
            const bool factorised = factorise();
            if (!factorised)
                return converged(start, outcome, iteration > 0, false);
            if (!solveCorrection())
                return Outcome{Result::Exhausted};
            if (largestTurn(s, trial, correction) <= roundingTurn)
                return converged(start, outcome, iteration > 0, true);
        } else {
            if (iteration == iterationLimit)
                return outcome;
            // The first correction reuses the tangent at `start` when it is factorised already.
            if ((iteration > 0 || !factorisedAtStart) && !factorise())
                return outcome;
            if (!solveCorrection())
                return Outcome{Result::Exhausted};
        }
        if (iteration > 0) {
            const double turn = largestTurn(s, trial, correction);
            outcome.largestCorrection = std::max(outcome.largestCorrection, turn);
            if (turn > std::max(outcome.predictorTurn, smallTurn))
                return outcome;
            addCorrection();
            continue;
        }
        // The first step of the increment, with the settlement of the supports, predicts it.
        addCorrection();
        predictor.resize(s.dofCount);
        for (int dof = 0; dof < s.dofCount; ++dof)
            predictor[dof] = static_cast<double>(trial[dof] - start[dof]);
        outcome.predictorTurn = largestTurn(s, start, predictor);
        if (outcome.predictorTurn > turnCap) {
            outcome.result = Result::Cut;
            outcome.cut = turnCap / outcome.predictorTurn;
            return outcome;
        }
    }
    return outcome;
}

// The outcome of an attempt that reached equilibrium in `trial`. It is given up when its
// corrections together took it further from where its first step pointed than that step went,
// or than a small turn. The equilibrium is unstable when the tangent is not positive definite
// there; an unstable one is where the path leads only when the corrections stayed within the
// first step's turn, else the increment jumped to another branch and is given up. The tangent is
// factorised at the equilibrium itself: that of the state before the last correction may differ
// much from it, by the forces that the correction's small turn of the pieces causes in axially
// stiff ones.
NewtonRaphson::Outcome NewtonRaphson::converged(const Displacements& start, Outcome outcome,
                                                bool predicted, bool factorised) {
    std::vector<double>& change = correction; // no longer needed
    change.resize(s.dofCount);
    double corrected = 0;
    if (predicted) {
        for (int dof = 0; dof < s.dofCount; ++dof)
            change[dof] = static_cast<double>(trial[dof] - start[dof] - predictor[dof]);
        corrected = largestTurn(s, start, change);
    }
    if (corrected > std::max(outcome.predictorTurn, smallTurn))
        return outcome;
    for (int dof = 0; dof < s.dofCount; ++dof)
        change[dof] = static_cast<double>(trial[dof] - start[dof]);
    outcome.incrementTurn = largestTurn(s, start, change);
    if (factorised && !indefinite && innerNegatives == 0)
        outcome.result = Result::Converged;
    else if (corrected <= std::max(outcome.predictorTurn, roundingTurn))
        outcome.result = Result::Unstable;
    return outcome;
}

// At displacements u: the internal forces, the out-of-balance forces and what counts as
// equilibrium per dof; the tangent among the model nodes' free dofs with every element's inner
// dofs eliminated, whose out-of-balance forces go to its end nodes.
void NewtonRaphson::assemble(const Displacements& u, double factor) {
    PhaseTimer timer(phase(times, &PhaseTimes::assembly));
    system.clear();
    internal.assign(s.dofCount, 0.0);
    acceptable.assign(s.dofCount, 0.0);
    carried.assign(s.dofCount, 0.0);
    innerNegatives = 0;
    innerFailed = false;
    for (int e = 0; e < static_cast<int>(s.elements.size()); ++e) {
        const ElementSpan& span = s.elements[e];
        tangents.clear();
        for (int p = span.firstPiece; p < span.firstPiece + span.pieceCount; ++p) {
            const Piece& piece = s.pieces[p];
            const Vec6 d = relativeEndValues(piece, u);
            const CorotatedPiece c = corotate(piece, d, factor, true);
            tangents.push_back(c.tangent);
            scatterAdd(piece, c.force, internal);
            const Mat6 stiffness = c.tangent.cwiseAbs();
            scatterAdd(piece,
                       (tolerance + roundingFloor) * c.force.cwiseAbs() +
                           roundingFloor * (stiffness * d.cwiseAbs()) +
                           placeFloor * (stiffness * endValueSizes(piece, u)),
                       acceptable);
        }
        // Only this element's pieces reach its inner dofs, whose forces are complete now.
        for (int p = span.firstPiece; p < span.firstPiece + span.pieceCount; ++p)
            for (int dof : s.pieces[p].dof)
                if (dof >= 0 && s.isInner(dof))
                    residual[dof] = factor * load[dof] - internal[dof];
        ElementCondensation& c = condensation[e];
        if (!c.condense(s, e, tangents.data(), residual)) {
            innerFailed = true;
            continue;
        }
        innerNegatives += c.negativePivots();
        system.add(e, translationFree(c.stiffness()));
        for (int i = 0; i < 6; ++i)
            if (span.endDof[i] >= 0)
                carried[span.endDof[i]] += c.carriedForce()(i);
    }
    for (int dof = 0; dof < s.dofCount; ++dof)
        if (!s.isInner(dof))
            residual[dof] = s.held[dof] ? 0.0 : factor * load[dof] - internal[dof];
}

// How far the last assembly is from equilibrium: the largest ratio, over the free dofs, of the
// out-of-balance force to the one that counts as equilibrium there. That is `tolerance` of the
// forces that the pieces and the loads exert at the dof, and no less than what rounding leaves
// in their sum and in the forces that the pieces take from the displacements. At most 1 is
// equilibrium.
double NewtonRaphson::outOfBalance(double factor) const {
    double worst = 0;
    for (int dof = 0; dof < s.dofCount; ++dof) {
        const double out = std::abs(residual[dof]);
        if (s.held[dof] || out == 0)
            continue;
        const double limit =
            acceptable[dof] + (tolerance + roundingFloor) * std::abs(factor * load[dof]);
        worst = std::max(worst, limit > 0 ? out / limit : std::numeric_limits<double>::infinity());
    }
    return worst;
}

bool NewtonRaphson::factorise() {
    PhaseTimer timer(phase(times, &PhaseTimes::factorisation));
    if (times)
        ++times->factorisations;
    if (innerFailed || !factorisation.factorise(system.matrix()))
        return false;
    indefinite = factorisation.hasNegativePivot();
    return true;
}

// The Newton-Raphson correction of all dofs into `correction`: the model nodes' from the system,
// the elements' inner dofs from those of their end nodes. False when the run's corrections are
// spent.
bool NewtonRaphson::solveCorrection() {
    if (++corrections > iterationBudget)
        return false;
    PhaseTimer timer(phase(times, &PhaseTimes::factorisation));
    Eigen::VectorXd rhs(system.equationCount());
    for (int dof = 0; dof < s.dofCount; ++dof) {
        const int eq = system.equationOf(dof);
        if (eq >= 0)
            rhs(eq) = residual[dof] + carried[dof];
    }
    const Eigen::VectorXd solved = factorisation.solve(rhs);
    correction.assign(s.dofCount, 0.0);
    for (int dof = 0; dof < s.dofCount; ++dof) {
        const int eq = system.equationOf(dof);
        if (eq >= 0)
            correction[dof] = solved(eq);
    }
    for (int e = 0; e < static_cast<int>(s.elements.size()); ++e)
        recoverInner(e);
    return true;
}

// The element's inner corrections from those of its end nodes, with the start's translation
// taken off first and given back to every node: the eliminated tangent carries a translation
// through only roughly, and a far-moved chain of pieces would come back strained by it.
void NewtonRaphson::recoverInner(int element) {
    const ElementSpan& span = s.elements[element];
    const std::array<double, 2> shift = {correction[span.endDof[0]], correction[span.endDof[1]]};
    const auto shiftEnds = [&](double sign) {
        for (int end : {0, 3})
            for (int i = 0; i < 2; ++i)
                correction[span.endDof[end + i]] += sign * shift[i];
    };
    shiftEnds(-1);
    condensation[element].recover(s, element, correction);
    shiftEnds(1);
    for (int p = span.firstPiece + 1; p < span.firstPiece + span.pieceCount; ++p) {
        const int node = s.pieces[p].node[0];
        for (int i = 0; i < 2; ++i)
            correction[3 * node + i] += shift[i];
    }
}

void NewtonRaphson::addCorrection() {
    for (int dof = 0; dof < s.dofCount; ++dof)
        if (!s.held[dof])
            trial[dof] += correction[dof];
}

} // namespace quenoro
