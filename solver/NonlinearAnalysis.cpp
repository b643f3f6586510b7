#include "NonlinearAnalysis.h"

#include "Corotational.h"
#include "NewtonRaphson.h"
#include "PieceRelations.h"
#include "SolverError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quenoro {

namespace {

using Result = NewtonRaphson::Result;

// Radians that the first step of an increment may turn a piece's chord or a node: the path of
// equilibria is followed in steps of about this turn, and a larger increment is cut to it.
constexpr double stepTurn = 0.2;
// The later corrections of an increment are what the out-of-balance forces left by its first
// step call for: while they turn the pieces by at most this many radians, Newton-Raphson
// converges in a few iterations. They grow with the square of the increment.
constexpr double correctionTurn = 0.02;
constexpr double smallestIncrement = 1.0 / 65536;
// Width of the range of load factors to which a loss of stability is narrowed down: less than a
// percentage point, so that it holds at most one whole percentage.
constexpr double stabilityBracket = 0.0025;

class LoadStepping {
public:
    LoadStepping(const Structure& structure, double tolerance, PhaseTimes* times)
        : s(structure), newton(structure, tolerance, times), times(times) {}

    Solution solve(ResultCollector& results) {
        Displacements u(s.dofCount, 0.0L);
        newton.requireStable();
        double step = 1;
        bool afterFailure = false;
        while (reached < 1) {
            const double target = std::min(1.0, reached + step);
            const NewtonRaphson::Outcome outcome = newton.attempt(u, target, stepTurn);
            switch (outcome.result) {
            case Result::Converged:
                newton.takeEquilibrium(u);
                step = (target - reached) * std::min(growth(outcome), afterFailure ? 1.0 : 2.0);
                reached = target;
                afterFailure = false;
                if (times)
                    ++times->increments;
                continue;
            case Result::Unstable:
                narrowStabilityLoss(u, target);
            case Result::Exhausted:
                notConverging();
            case Result::Cut:
                step = (target - reached) * 0.9 * outcome.cut;
                break;
            case Result::Failed:
                step = (target - reached) * 0.5;
                afterFailure = true;
                break;
            }
            if (step < smallestIncrement)
                notConverging();
        }
        return recover(u, results);
    }

private:
    [[noreturn]] void notConverging() const {
        throw SolverError("A análise não linear não converge a partir de " +
                          std::to_string(static_cast<int>(reached * 100)) + "% das cargas.");
    }

    // The next increment: twice this one while Newton-Raphson converges fast, smaller when it
    // did not, and never so large that its path would turn the pieces much further than a step.
    static double growth(const NewtonRaphson::Outcome& outcome) {
        double factor = 2;
        if (outcome.largestCorrection > 0)
            factor = std::min(factor, std::sqrt(correctionTurn / outcome.largestCorrection));
        if (outcome.incrementTurn > 0)
            factor = std::min(factor, stepTurn / outcome.incrementTurn);
        return std::max(factor, 0.25);
    }

    // The equilibrium at `unstableFactor` is unstable, the one in u at the load factor reached
    // is stable: the stability is lost between them. Narrows the range down and names the least
    // whole percentage at which the stability is known to be lost, so that "antes de" holds.
    [[noreturn]] void narrowStabilityLoss(Displacements& u, double unstableFactor) {
        while (unstableFactor - reached > stabilityBracket) {
            const double middle = (reached + unstableFactor) / 2;
            if (!reachStable(u, middle))
                unstableFactor = middle;
        }
        // The whole percentage next above the unstable side is a true bound; the range holds at
        // most one whole percentage below it, which is a tighter one when it is unstable too.
        long percent = std::lround(std::ceil(100 * unstableFactor));
        const double wholeBelow = (percent - 1) / 100.0;
        if (wholeBelow > reached && !reachStable(u, wholeBelow))
            --percent;
        throw SolverError("A estrutura perde a estabilidade (flambagem ou salto) antes de " +
                          std::to_string(percent) + "% das cargas.");
    }

    // Seeks a stable equilibrium at `factor` from the one in u and, where there is one, takes it.
    bool reachStable(Displacements& u, double factor) {
        const double infinite = std::numeric_limits<double>::infinity();
        const NewtonRaphson::Outcome outcome = newton.attempt(u, factor, infinite);
        if (outcome.result == Result::Exhausted)
            notConverging();
        if (outcome.result != Result::Converged)
            return false;
        newton.takeEquilibrium(u);
        reached = factor;
        return true;
    }

    Solution recover(const Displacements& u, ResultCollector& results) {
        PhaseTimer timer(phase(times, &PhaseTimes::recovery));
        Solution solution;
        solution.displacement.assign(u.begin(), u.end());
        solution.endForceSum.assign(s.dofCount, 0.0);
        std::vector<PieceResult> pieceResults; // of one element
        for (int e = 0; e < static_cast<int>(s.elements.size()); ++e) {
            const ElementSpan& span = s.elements[e];
            pieceResults.clear();
            for (int p = span.firstPiece; p < span.firstPiece + span.pieceCount; ++p)
                pieceResults.push_back(pieceResult(s.pieces[p], u, solution.endForceSum));
            results.addElement(e, pieceResults.data());
        }
        return solution;
    }

    // The piece's state at the displacements `u`; its global end forces are added to `endForces`.
    static PieceResult pieceResult(const Piece& piece, const Displacements& u,
                                   std::vector<double>& endForces) {
        const CorotatedPiece c = corotate(piece, relativeEndValues(piece, u), 1.0, false);
        const Mat6 toGlobal = globalToLocal(piece.cosine, piece.sine).transpose();
        const Vec6 span =
            toGlobal * spanLoads(piece, localLoads(piece, piece.cosine, piece.sine, 1.0));
        const Vec6 endForce = c.force - span;
        scatterAdd(piece, endForce, endForces);

        PieceResult r;
        r.cosine = c.cosine;
        r.sine = c.sine;
        r.originShift = {static_cast<double>(u[3 * piece.node[0]]),
                         static_cast<double>(u[3 * piece.node[0] + 1])};
        r.forcesAlongTangent = true;
        r.state = stateOf(piece, localLoads(piece, c.cosine, c.sine, 1.0));
        r.state.displacement = c.localDisplacement;
        r.state.force = globalToLocal(c.cosine, c.sine) * endForce;
        return r;
    }

    const Structure& s;
    NewtonRaphson newton;
    PhaseTimes* times;
    double reached = 0; // load factor of the last equilibrium
};

} // namespace

Solution solveNonlinear(const Structure& structure, double tolerance, ResultCollector& results,
                        PhaseTimes* times) {
    return LoadStepping(structure, tolerance, times).solve(results);
}

} // namespace quenoro
