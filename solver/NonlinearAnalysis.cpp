#include "NonlinearAnalysis.h"

#include "Corotational.h"
#include "PieceRelations.h"
#include "SolverError.h"
#include "SparseSystem.h"
#include "Stability.h"

#include <algorithm>
#include <cmath>

namespace quenoro {

namespace {

constexpr double firstIncrement = 0.25;
constexpr double smallestIncrement = 1.0 / 4096;
constexpr int iterationLimit = 30;
constexpr int quickIterations = 4; // an increment this easy lets the next one grow
constexpr double divergence = 1e8; // growth of the out-of-balance force that ends an increment

double norm(const std::vector<double>& v, const std::vector<char>& held, bool wantHeld) {
    double sum = 0;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (static_cast<bool>(held[i]) == wantHeld)
            sum += v[i] * v[i];
    return std::sqrt(sum);
}

class NewtonRaphson {
public:
    NewtonRaphson(const Structure& structure, double tolerance, PhaseTimes* times)
        : s(structure), system(structure), times(times), tolerance(std::max(tolerance, 1e-12)),
          load(s.nodalLoad) {
        // Span loads stand as fixed nodal loads, taken on the undeformed pieces.
        for (const Piece& piece : s.pieces) {
            const Vec6 local = spanLoads(piece, localLoads(piece, piece.cosine, piece.sine, 1.0));
            scatterAdd(piece, globalToLocal(piece.cosine, piece.sine).transpose() * local, load);
        }
    }

    Solution solve() {
        std::vector<double> u(s.dofCount, 0.0);
        requireStable(u);
        double reached = 0;
        double step = firstIncrement;
        while (reached < 1) {
            const double target = std::min(1.0, reached + step);
            std::vector<double> trial = u;
            for (int dof = 0; dof < s.dofCount; ++dof)
                if (s.held[dof])
                    trial[dof] = target * s.prescribed[dof];
            int iterations = 0;
            if (converge(trial, target, iterations)) {
                u = std::move(trial);
                reached = target;
                if (times)
                    ++times->increments;
                if (iterations <= quickIterations)
                    step *= 2;
            } else {
                step /= 4;
                if (step < smallestIncrement)
                    throw SolverError("the non-linear analysis does not converge at " +
                                      std::to_string(reached * 100) + "% of the loads");
            }
        }
        return recover(u);
    }

private:
    void requireStable(const std::vector<double>& u) {
        assemble(u, 0.0);
        PhaseTimer timer(phase(times, &PhaseTimes::factorisation));
        factorisation.analyse(system.matrix());
        factoriseStable(s, system, factorisation);
        if (times)
            ++times->factorisations;
    }

    // Internal forces (all dofs) and tangent (free dofs) at displacements u.
    void assemble(const std::vector<double>& u, double factor) {
        PhaseTimer timer(phase(times, &PhaseTimes::assembly));
        system.clear();
        internal.assign(s.dofCount, 0.0);
        for (std::size_t p = 0; p < s.pieces.size(); ++p) {
            const Piece& piece = s.pieces[p];
            const CorotatedPiece c = corotate(piece, gather(piece, u), factor, true);
            system.add(p, c.tangent);
            scatterAdd(piece, c.force, internal);
        }
    }

    bool converge(std::vector<double>& u, double factor, int& iterations) {
        double first = 0;
        for (iterations = 0; iterations <= iterationLimit; ++iterations) {
            assemble(u, factor);
            Eigen::VectorXd residual(system.equationCount());
            std::vector<double> applied(s.dofCount);
            for (int dof = 0; dof < s.dofCount; ++dof) {
                applied[dof] = factor * load[dof];
                const int eq = system.equationOf(dof);
                if (eq >= 0)
                    residual(eq) = applied[dof] - internal[dof];
            }
            const double size = residual.norm();
            const double scale =
                std::max(norm(applied, s.held, false), norm(internal, s.held, true));
            if (!std::isfinite(size))
                return false;
            if (size <= tolerance * scale || size == 0)
                return true;
            if (iterations == 0)
                first = size;
            else if (size > divergence * first)
                return false;
            if (iterations == iterationLimit)
                return false;
            PhaseTimer timer(phase(times, &PhaseTimes::factorisation));
            if (times)
                ++times->factorisations;
            if (!factorisation.factorise(system.matrix()))
                return false;
            const Eigen::VectorXd correction = factorisation.solve(residual);
            for (int dof = 0; dof < s.dofCount; ++dof) {
                const int eq = system.equationOf(dof);
                if (eq >= 0)
                    u[dof] += correction(eq);
            }
        }
        return false;
    }

    Solution recover(const std::vector<double>& u) {
        PhaseTimer timer(phase(times, &PhaseTimes::recovery));
        Solution solution;
        solution.displacement = u;
        solution.endForceSum.assign(s.dofCount, 0.0);
        for (const Piece& piece : s.pieces) {
            const CorotatedPiece c = corotate(piece, gather(piece, u), 1.0, false);
            const Mat6 toGlobal = globalToLocal(piece.cosine, piece.sine).transpose();
            const Vec6 span =
                toGlobal * spanLoads(piece, localLoads(piece, piece.cosine, piece.sine, 1.0));
            const Vec6 endForce = c.force - span;
            scatterAdd(piece, endForce, solution.endForceSum);

            PieceResult r;
            r.cosine = c.cosine;
            r.sine = c.sine;
            r.originShift = {u[3 * piece.node[0]], u[3 * piece.node[0] + 1]};
            r.state.length = piece.length;
            r.state.section = piece.section;
            r.state.loads = localLoads(piece, c.cosine, c.sine, 1.0);
            r.state.strain = piece.strain;
            r.state.bar = piece.bar;
            r.state.displacement = c.localDisplacement;
            r.state.force = globalToLocal(c.cosine, c.sine) * endForce;
            solution.pieces.push_back(r);
        }
        return solution;
    }

    const Structure& s;
    SparseSystem system;
    Factorisation factorisation;
    PhaseTimes* times;
    double tolerance;
    std::vector<double> load; // per dof, at the full loads
    std::vector<double> internal;
};

} // namespace

Solution solveNonlinear(const Structure& structure, double tolerance, PhaseTimes* times) {
    return NewtonRaphson(structure, tolerance, times).solve();
}

} // namespace quenoro
