#include "LinearAnalysis.h"

#include "ElementCondensation.h"
#include "PieceRelations.h"
#include "SolverError.h"
#include "SparseSystem.h"
#include "Stability.h"
#include "SupernodalFactorisation.h"

#include <cmath>
#include <optional>

namespace quenoro {

namespace {

struct PieceAxes {
    Mat6 toLocal;
    Mat6 stiffness;   // local
    PieceLoads loads; // local
    Vec6 equivalent;  // local nodal loads of span load and free strain
    Mat6 globalStiffness;
};

PieceAxes axesOf(const Piece& piece) {
    PieceAxes a;
    a.toLocal = globalToLocal(piece.cosine, piece.sine);
    a.stiffness = localStiffness(piece);
    a.loads = localLoads(piece, piece.cosine, piece.sine, 1.0);
    a.equivalent = spanLoads(piece, a.loads) + strainLoads(piece, 1.0);
    a.globalStiffness = a.toLocal.transpose() * a.stiffness * a.toLocal;
    return a;
}

Vec6 valuesAt(const std::array<int, 6>& dof, const std::vector<double>& values) {
    Vec6 v;
    for (int i = 0; i < 6; ++i)
        v(i) = dof[i] >= 0 ? values[dof[i]] : 0.0;
    return v;
}

// One element at a time: its pieces' relations, and its inner dofs eliminated with the loads
// on them.
class ElementPass {
public:
    explicit ElementPass(const Structure& structure) : s(structure) {}

    const std::vector<PieceAxes>& axes() const { return pieceAxes; }
    const ElementCondensation& condensation() const { return condensed; }

    // With `addLoads`, the pieces' equivalent loads are first added to `force`. False when
    // an inner pivot is exactly zero.
    bool run(int element, std::vector<double>& force, bool addLoads) {
        const ElementSpan& span = s.elements[element];
        pieceAxes.clear();
        stiffness.clear();
        for (int p = span.firstPiece; p < span.firstPiece + span.pieceCount; ++p) {
            const Piece& piece = s.pieces[p];
            pieceAxes.push_back(axesOf(piece));
            const PieceAxes& a = pieceAxes.back();
            stiffness.push_back(a.globalStiffness);
            if (addLoads)
                scatterAdd(piece, a.toLocal.transpose() * a.equivalent, force);
        }
        return condensed.condense(s, element, stiffness.data(), force);
    }

private:
    const Structure& s;
    std::vector<PieceAxes> pieceAxes;
    std::vector<Mat6> stiffness;
    ElementCondensation condensed;
};

} // namespace

Solution solveLinear(const Structure& s, ResultCollector& results, PhaseTimes* times) {
    ElementPass pass(s);
    // Per dof: the nodal loads and the pieces' equivalent loads; once an element's inner dofs
    // are eliminated, what it carries to its end dofs and the forces of their settlements.
    std::vector<double> force = s.nodalLoad;
    std::optional<SparseSystem> system;
    Eigen::VectorXd rhs;
    {
        PhaseTimer timer(phase(times, &PhaseTimes::assembly));
        system.emplace(s);
        for (int e = 0; e < static_cast<int>(s.elements.size()); ++e) {
            if (!pass.run(e, force, true))
                throwMechanism(s, *system, -1);
            const ElementCondensation& c = pass.condensation();
            system->add(e, c.stiffness());
            const auto& end = s.elements[e].endDof;
            const Vec6 carried = c.carriedForce() - c.stiffness() * valuesAt(end, s.prescribed);
            for (int i = 0; i < 6; ++i)
                if (end[i] >= 0)
                    force[end[i]] += carried(i);
        }
        rhs = Eigen::VectorXd::Zero(system->equationCount());
        for (int dof = 0; dof < s.dofCount; ++dof)
            if (system->equationOf(dof) >= 0)
                rhs(system->equationOf(dof)) = force[dof];
    }

    Eigen::VectorXd free;
    {
        // Gone before the results are recovered, with its factor, the largest thing in a run.
        SupernodalFactorisation factorisation;
        PhaseTimer timer(phase(times, &PhaseTimes::factorisation));
        factorisation.analyse(system->matrix());
        factoriseStable(s, *system, factorisation);
        free = factorisation.solve(rhs);
        if (times)
            ++times->factorisations;
    }

    PhaseTimer timer(phase(times, &PhaseTimes::recovery));
    Solution solution;
    solution.displacement = s.prescribed;
    for (int dof = 0; dof < s.dofCount; ++dof) {
        const int eq = system->equationOf(dof);
        if (eq >= 0)
            solution.displacement[dof] = free(eq);
    }
    system.reset();
    for (double d : solution.displacement)
        if (!std::isfinite(d))
            throw SolverError("A solução não é finita.");
    solution.endForceSum.assign(s.dofCount, 0.0);
    std::vector<PieceResult> pieceResults; // of one element
    for (int e = 0; e < static_cast<int>(s.elements.size()); ++e) {
        pass.run(e, force, false); // as in the assembly, which succeeded
        pass.condensation().recover(s, e, solution.displacement);
        const ElementSpan& span = s.elements[e];
        pieceResults.clear();
        for (int p = 0; p < span.pieceCount; ++p) {
            const Piece& piece = s.pieces[span.firstPiece + p];
            const PieceAxes& a = pass.axes()[p];
            PieceResult r;
            r.cosine = piece.cosine;
            r.sine = piece.sine;
            r.state = stateOf(piece, a.loads);
            r.state.displacement = a.toLocal * gather(piece, solution.displacement);
            r.state.force = a.stiffness * r.state.displacement - a.equivalent;
            scatterAdd(piece, a.toLocal.transpose() * r.state.force, solution.endForceSum);
            pieceResults.push_back(r);
        }
        results.addElement(e, pieceResults.data());
    }
    return solution;
}

} // namespace quenoro
