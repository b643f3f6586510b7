#include "NonlinearAnalysis.h"

#include "Corotational.h"
#include "ElementCondensation.h"
#include "PieceRelations.h"
#include "SolverError.h"
#include "SparseSystem.h"
#include "Stability.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quenoro {

namespace {

constexpr double firstIncrement = 0.25;
constexpr double smallestIncrement = 1.0 / 65536;
constexpr double turnLimit = 0.2; // radians a piece may turn in one increment
constexpr int iterationLimit = 25;
// Increments tried, converged or not: every run ends, however hard its path of equilibria.
constexpr int incrementLimit = 1000;
constexpr int quickIterations = 4; // an increment this easy lets the next one grow
constexpr double divergence = 1e6; // growth of the out-of-balance force that ends an increment
constexpr double roundingFloor = 16 * std::numeric_limits<double>::epsilon();

double squaredNorm(const std::vector<double>& v, const std::vector<char>& held, bool wantHeld) {
    double sum = 0;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (static_cast<bool>(held[i]) == wantHeld)
            sum += v[i] * v[i];
    return sum;
}

class NewtonRaphson {
public:
    NewtonRaphson(const Structure& structure, double tolerance, PhaseTimes* times)
        : s(structure), system(structure), condensation(structure.elements.size()), times(times),
          tolerance(std::max(tolerance, 1e-12)), load(s.nodalLoad),
          residual(structure.dofCount, 0.0) {
        // Span loads stand as fixed nodal loads, taken on the undeformed pieces.
        for (const Piece& piece : s.pieces) {
            const Vec6 local = spanLoads(piece, localLoads(piece, piece.cosine, piece.sine, 1.0));
            scatterAdd(piece, globalToLocal(piece.cosine, piece.sine).transpose() * local, load);
            const double push = piece.section.axial * piece.strain.axial;
            const double bend = piece.section.bending * piece.strain.curvature;
            strainForces += push * push + bend * bend;
        }
        strainForces = std::sqrt(strainForces);
        freeLoad = std::sqrt(squaredNorm(load, s.held, false));
    }

    Solution solve(ResultCollector& results) {
        std::vector<double> u(s.dofCount, 0.0);
        requireStable(u);
        double reached = 0;
        double step = firstIncrement;
        for (int attempt = 0; reached < 1; ++attempt) {
            if (attempt == incrementLimit)
                notConverging(reached);
            const double target = std::min(1.0, reached + step);
            trial = u;
            for (int dof = 0; dof < s.dofCount; ++dof)
                if (s.held[dof])
                    trial[dof] = target * s.prescribed[dof];
            const Outcome outcome = converge(trial, target);
            if (outcome.converged) {
                std::swap(u, trial);
                reached = target;
                if (times)
                    ++times->increments;
                if (outcome.iterations <= quickIterations)
                    step *= 2;
                continue;
            }
            step *= outcome.shrink;
            if (step < smallestIncrement)
                notConverging(reached);
        }
        return recover(u, results);
    }

private:
    struct Outcome {
        bool converged = false;
        int iterations = 0;
        double shrink = 0.25; // of the increment, when it did not converge
    };

    [[noreturn]] static void notConverging(double reached) {
        throw SolverError("A análise não linear não converge a partir de " +
                          std::to_string(static_cast<int>(reached * 100)) + "% das cargas.");
    }

    void requireStable(const std::vector<double>& u) {
        assemble(u, 0.0);
        PhaseTimer timer(phase(times, &PhaseTimes::factorisation));
        if (innerFailed)
            throwMechanism(s, system, -1);
        factorisation.analyse(system.matrix());
        factoriseStable(s, system, factorisation);
        if (times)
            ++times->factorisations;
    }

    // An equilibrium whose tangent stiffness is not positive definite is unstable: the
    // structure has buckled or snapped through on the way, and the loads are not carried.
    // The pivots of the elements' inner dofs count with those of the system.
    void requireStableState(double factor) {
        PhaseTimer timer(phase(times, &PhaseTimes::factorisation));
        if (times)
            ++times->factorisations;
        if (innerFailed || innerNegatives > 0 || !factorisation.factorise(system.matrix()) ||
            factorisation.hasNegativePivot())
            throw SolverError("A estrutura perde a estabilidade (flambagem ou salto) antes de " +
                              std::to_string(static_cast<int>(std::ceil(factor * 100))) +
                              "% das cargas.");
    }

    // At displacements u: the internal forces, the out-of-balance forces and the tangent's
    // diagonal (all dofs), and the tangent among the model nodes' free dofs with every
    // element's inner dofs eliminated, whose out-of-balance forces go to its end nodes.
    void assemble(const std::vector<double>& u, double factor) {
        PhaseTimer timer(phase(times, &PhaseTimes::assembly));
        system.clear();
        internal.assign(s.dofCount, 0.0);
        diagonal.assign(s.dofCount, 0.0);
        carried.assign(s.dofCount, 0.0);
        innerNegatives = 0;
        innerFailed = false;
        for (int e = 0; e < static_cast<int>(s.elements.size()); ++e) {
            const ElementSpan& span = s.elements[e];
            tangents.clear();
            for (int p = span.firstPiece; p < span.firstPiece + span.pieceCount; ++p) {
                const Piece& piece = s.pieces[p];
                const CorotatedPiece c = corotate(piece, gather(piece, u), factor, true);
                tangents.push_back(c.tangent);
                scatterAdd(piece, c.force, internal);
                scatterAdd(piece, c.tangent.diagonal(), diagonal);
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
            system.add(e, c.stiffness());
            for (int i = 0; i < 6; ++i)
                if (span.endDof[i] >= 0)
                    carried[span.endDof[i]] += c.carriedForce()(i);
        }
        for (int dof = 0; dof < s.dofCount; ++dof)
            if (!s.isInner(dof))
                residual[dof] = s.held[dof] ? 0.0 : factor * load[dof] - internal[dof];
    }

    // The out-of-balance force that counts as equilibrium: `tolerance` of the forces in play
    // (loads, reactions, forces of the free strains), and no less than what rounding leaves in
    // the internal forces of displacements u.
    double acceptable(const std::vector<double>& u, double factor) const {
        const double forces =
            std::max({factor * freeLoad, std::sqrt(squaredNorm(internal, s.held, true)),
                      factor * strainForces});
        double rounding = 0;
        for (int dof = 0; dof < s.dofCount; ++dof)
            if (!s.held[dof]) {
                const double term = diagonal[dof] * u[dof];
                rounding += term * term;
            }
        return std::max(tolerance * forces, roundingFloor * std::sqrt(rounding));
    }

    // The largest turn of a node or of a piece's chord that the correction causes.
    double largestTurn() const {
        const auto value = [&](int dof) { return dof >= 0 ? correction[dof] : 0.0; };
        double turn = 0;
        for (const Piece& piece : s.pieces) {
            const double across = piece.cosine * (value(piece.dof[4]) - value(piece.dof[1])) -
                                  piece.sine * (value(piece.dof[3]) - value(piece.dof[0]));
            turn = std::max(turn, std::abs(across) / piece.length);
            for (int end : {2, 5})
                if (piece.dof[end] >= 0)
                    turn = std::max(turn, std::abs(value(piece.dof[end])));
        }
        return turn;
    }

    // The Newton-Raphson correction of all dofs into `correction`: the model nodes' from the
    // system, the elements' inner dofs from those of their end nodes.
    void findCorrection(const Eigen::VectorXd& solved) {
        correction.assign(s.dofCount, 0.0);
        for (int dof = 0; dof < s.dofCount; ++dof) {
            const int eq = system.equationOf(dof);
            if (eq >= 0)
                correction[dof] = solved(eq);
        }
        for (int e = 0; e < static_cast<int>(s.elements.size()); ++e)
            condensation[e].recover(s, e, correction);
    }

    Outcome converge(std::vector<double>& u, double factor) {
        Outcome outcome;
        double first = 0;
        for (int iteration = 0; iteration <= iterationLimit; ++iteration) {
            assemble(u, factor);
            const double size = std::sqrt(squaredNorm(residual, s.held, false));
            if (!std::isfinite(size))
                return outcome;
            if (size <= acceptable(u, factor)) {
                requireStableState(factor);
                return Outcome{true, iteration, 1};
            }
            if (iteration == 0)
                first = size;
            else if (size > divergence * first)
                return outcome;
            if (iteration == iterationLimit)
                return outcome;

            PhaseTimer timer(phase(times, &PhaseTimes::factorisation));
            if (times)
                ++times->factorisations;
            if (innerFailed || !factorisation.factorise(system.matrix()))
                return outcome;
            Eigen::VectorXd rhs(system.equationCount());
            for (int dof = 0; dof < s.dofCount; ++dof) {
                const int eq = system.equationOf(dof);
                if (eq >= 0)
                    rhs(eq) = residual[dof] + carried[dof];
            }
            findCorrection(factorisation.solve(rhs));
            // A correction that turns pieces far says that the increment is too large for
            // Newton-Raphson to follow, or that it would jump to another branch of equilibria.
            // The first correction tells at once by how much to shrink the increment.
            const double turn = largestTurn();
            if (turn > turnLimit) {
                if (iteration == 0)
                    outcome.shrink = std::max(0.8 * turnLimit / turn, 0.01);
                return outcome;
            }
            for (int dof = 0; dof < s.dofCount; ++dof)
                if (!s.held[dof])
                    u[dof] += correction[dof];
        }
        return outcome;
    }

    Solution recover(const std::vector<double>& u, ResultCollector& results) {
        PhaseTimer timer(phase(times, &PhaseTimes::recovery));
        Solution solution;
        solution.displacement = u;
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
    static PieceResult pieceResult(const Piece& piece, const std::vector<double>& u,
                                   std::vector<double>& endForces) {
        const CorotatedPiece c = corotate(piece, gather(piece, u), 1.0, false);
        const Mat6 toGlobal = globalToLocal(piece.cosine, piece.sine).transpose();
        const Vec6 span =
            toGlobal * spanLoads(piece, localLoads(piece, piece.cosine, piece.sine, 1.0));
        const Vec6 endForce = c.force - span;
        scatterAdd(piece, endForce, endForces);

        PieceResult r;
        r.cosine = c.cosine;
        r.sine = c.sine;
        r.originShift = {u[3 * piece.node[0]], u[3 * piece.node[0] + 1]};
        r.state = stateOf(piece, localLoads(piece, c.cosine, c.sine, 1.0));
        r.state.displacement = c.localDisplacement;
        r.state.force = globalToLocal(c.cosine, c.sine) * endForce;
        return r;
    }

    const Structure& s;
    SparseSystem system;
    Factorisation factorisation;
    std::vector<ElementCondensation> condensation; // per element, at the last assembly
    std::vector<Mat6> tangents;                    // of one element's pieces
    int innerNegatives = 0;                        // pivots of the elements' inner dofs
    bool innerFailed = false;                      // an inner pivot was exactly zero
    PhaseTimes* times;
    double tolerance;
    std::vector<double> load; // per dof, at the full loads
    double strainForces = 0;  // size of the forces that the free strains would cause if held
    double freeLoad = 0;      // size of `load` on the free dofs
    std::vector<double> internal;
    std::vector<double> residual; // out-of-balance forces per dof, 0 where held
    std::vector<double> carried;  // per dof: brought to the end nodes from the inner dofs
    std::vector<double> diagonal; // of the tangent, per dof
    // Kept from one use to the next: new memory costs more than the arithmetic done in it.
    std::vector<double> trial;      // displacements tried for an increment
    std::vector<double> correction; // of one iteration, per dof
};

} // namespace

Solution solveNonlinear(const Structure& structure, double tolerance, ResultCollector& results,
                        PhaseTimes* times) {
    return NewtonRaphson(structure, tolerance, times).solve(results);
}

} // namespace quenoro
