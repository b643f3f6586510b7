#include "LinearAnalysis.h"

#include "ElementCondensation.h"
#include "ElementStrains.h"
#include "PieceRelations.h"
#include "Refinement.h"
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

// The element's values beyond its end nodes, and its pieces' states, from its end values. The
// element's rigid motion is taken apart first and added back to the recovered values: the
// pieces of a far-moved element strain little against how far they move, and their forces come
// from the strains alone.
class ElementRecovery {
public:
    ElementRecovery(const Structure& structure, std::vector<double>& displacement)
        : s(structure), u(displacement), strained(structure.dofCount, 0.0) {}

    void run(int element, const ElementPass& pass, const ElementChord& chord,
             std::vector<PieceResult>& pieces, std::vector<double>& endForceSum) {
        const ElementSpan& span = s.elements[element];
        const RigidMotion rigid = rigidMotionOf(chord, endValuesOf(span.endDof, u));
        for (int end = 0; end < 2; ++end)
            putStrained(span.endDof.data() + 3 * end, endNode(span, end), rigid);
        pass.condensation().recover(s, element, strained);
        for (int p = 0; p < span.pieceCount; ++p)
            for (int dof : s.pieces[span.firstPiece + p].dof)
                if (dof >= 0 && s.isInner(dof))
                    u[dof] = static_cast<double>(strained[dof] + rigidValue(dof, rigid));

        pieces.clear();
        for (int p = 0; p < span.pieceCount; ++p) {
            const Piece& piece = s.pieces[span.firstPiece + p];
            const PieceAxes& a = pass.axes()[p];
            PieceResult r;
            r.cosine = piece.cosine;
            r.sine = piece.sine;
            r.state = stateOf(piece, a.loads);
            r.state.displacement = a.toLocal * gather(piece, u);
            r.state.force = a.stiffness * (a.toLocal * gather(piece, strained)) - a.equivalent;
            scatterAdd(piece, a.toLocal.transpose() * r.state.force, endForceSum);
            pieces.push_back(r);
        }
    }

private:
    int endNode(const ElementSpan& span, int end) const {
        return s.pieces[span.firstPiece + end * (span.pieceCount - 1)].node[end];
    }

    void putStrained(const int* dof, int node, const RigidMotion& rigid) {
        const auto motion = rigid.at(s.position[node][0], s.position[node][1]);
        for (int i = 0; i < 3; ++i)
            if (dof[i] >= 0)
                strained[dof[i]] = static_cast<double>(u[dof[i]] - motion(i));
    }

    // What the rigid motion gives a dof of an inner node or a released end rotation.
    long double rigidValue(int dof, const RigidMotion& rigid) const {
        if (s.isReleased(dof))
            return rigid.turn;
        const int node = dof / 3;
        return rigid.at(s.position[node][0], s.position[node][1])(dof % 3);
    }

    const Structure& s;
    std::vector<double>& u;
    std::vector<double> strained; // per dof, of the element at hand
};

} // namespace

Solution solveLinear(const Structure& s, ResultCollector& results, PhaseTimes* times) {
    ElementPass pass(s);
    ElementStrainStiffness elements(s);
    // Per dof: the nodal loads, the pieces' equivalent loads and, once an element's inner dofs
    // are eliminated, what it carries to its end dofs.
    std::vector<double> force = s.nodalLoad;
    std::optional<SparseSystem> system;
    {
        PhaseTimer timer(phase(times, &PhaseTimes::assembly));
        system.emplace(s);
        for (int e = 0; e < static_cast<int>(s.elements.size()); ++e) {
            if (!pass.run(e, force, true))
                throwMechanism(s, *system, -1);
            const ElementCondensation& c = pass.condensation();
            elements.set(e, c.stiffness());
            system->add(e, rigidFreeStiffness(elements.stiffness(e), elements.chord(e)));
            const auto& end = s.elements[e].endDof;
            for (int i = 0; i < 6; ++i)
                if (end[i] >= 0)
                    force[end[i]] += c.carriedForce()(i);
        }
    }

    Solution solution;
    {
        // Gone before the results are recovered, with its factor, the largest thing in a run.
        SupernodalFactorisation factorisation;
        PhaseTimer timer(phase(times, &PhaseTimes::factorisation));
        factorisation.analyse(system->matrix());
        factoriseStable(s, *system, factorisation, elements);
        solution.displacement = solveRefined(s, *system, factorisation, elements, force);
        if (times)
            ++times->factorisations;
    }

    PhaseTimer timer(phase(times, &PhaseTimes::recovery));
    system.reset();
    solution.endForceSum.assign(s.dofCount, 0.0);
    ElementRecovery recovery(s, solution.displacement);
    std::vector<PieceResult> pieceResults; // of one element
    for (int e = 0; e < static_cast<int>(s.elements.size()); ++e) {
        pass.run(e, force, false); // as in the assembly, which succeeded
        recovery.run(e, pass, elements.chord(e), pieceResults, solution.endForceSum);
        results.addElement(e, pieceResults.data());
    }
    return solution;
}

} // namespace quenoro
