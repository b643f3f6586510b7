#include "LinearAnalysis.h"

#include "PieceRelations.h"
#include "SolverError.h"
#include "SparseSystem.h"
#include "Stability.h"

#include <cmath>

namespace quenoro {

namespace {

struct PieceAxes {
    Mat6 toLocal;
    Mat6 stiffness;   // local
    PieceLoads loads; // local
    Vec6 equivalent;  // local nodal loads of span load and free strain
};

PieceAxes axesOf(const Piece& piece) {
    PieceAxes a;
    a.toLocal = globalToLocal(piece.cosine, piece.sine);
    a.stiffness = localStiffness(piece);
    a.loads = localLoads(piece, piece.cosine, piece.sine, 1.0);
    a.equivalent = spanLoads(piece, a.loads) + strainLoads(piece, 1.0);
    return a;
}

} // namespace

Solution solveLinear(const Structure& s, PhaseTimes* times) {
    SparseSystem system(s);
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(system.equationCount());
    const auto addToRhs = [&](const Piece& piece, const Vec6& global) {
        for (int i = 0; i < 6; ++i) {
            const int eq = system.equationOf(piece.dof[i]);
            if (eq >= 0)
                rhs(eq) += global(i);
        }
    };
    {
        PhaseTimer timer(phase(times, &PhaseTimes::assembly));
        for (int dof = 0; dof < s.dofCount; ++dof)
            if (system.equationOf(dof) >= 0)
                rhs(system.equationOf(dof)) += s.nodalLoad[dof];
        for (std::size_t p = 0; p < s.pieces.size(); ++p) {
            const Piece& piece = s.pieces[p];
            const PieceAxes a = axesOf(piece);
            const Mat6 global = a.toLocal.transpose() * a.stiffness * a.toLocal;
            system.add(p, global);
            const Vec6 held = gather(piece, s.prescribed);
            addToRhs(piece, a.toLocal.transpose() * a.equivalent - global * held);
        }
    }

    Factorisation factorisation;
    Eigen::VectorXd free;
    {
        PhaseTimer timer(phase(times, &PhaseTimes::factorisation));
        factorisation.analyse(system.matrix());
        factoriseStable(s, system, factorisation);
        free = factorisation.solve(rhs);
        if (times)
            ++times->factorisations;
    }

    PhaseTimer timer(phase(times, &PhaseTimes::recovery));
    Solution solution;
    solution.displacement = s.prescribed;
    for (int dof = 0; dof < s.dofCount; ++dof) {
        const int eq = system.equationOf(dof);
        if (eq >= 0)
            solution.displacement[dof] = free(eq);
        if (!std::isfinite(solution.displacement[dof]))
            throw SolverError("A solução não é finita.");
    }
    solution.endForceSum.assign(s.dofCount, 0.0);
    solution.pieces.reserve(s.pieces.size());
    for (const Piece& piece : s.pieces) {
        const PieceAxes a = axesOf(piece);
        PieceResult r;
        r.cosine = piece.cosine;
        r.sine = piece.sine;
        r.state = stateOf(piece, a.loads);
        r.state.displacement = a.toLocal * gather(piece, solution.displacement);
        r.state.force = a.stiffness * r.state.displacement - a.equivalent;
        scatterAdd(piece, a.toLocal.transpose() * r.state.force, solution.endForceSum);
        solution.pieces.push_back(r);
    }
    return solution;
}

} // namespace quenoro
