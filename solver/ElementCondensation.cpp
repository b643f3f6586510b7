/*
 * Condenses one element's chain of pieces onto its two end nodes by Gaussian elimination, one node
 * at a time, and later recovers the eliminated values. condense first removes each released end
 * rotation within its own piece. It then folds each following piece into the running end stiffness
 * by eliminating the node it shares with the chain so far, keeping a Release or a Step for each
 * elimination. recover needs the end dofs' values in place. It undoes the steps from the last
 * inner node back to the first, then the releases in reverse. NodePivot supplies the 3 x 3 LDL^T
 * that each step uses.
 */
#include "ElementCondensation.h"

#include "ElementStrains.h"

namespace quenoro {

bool NodePivot::factor(const Eigen::Matrix3d& a) {
    d0 = a(0, 0);
    if (d0 == 0)
        return false;
    l10 = a(1, 0) / d0;
    l20 = a(2, 0) / d0;
    // d1 = a11 - l10^2 * d0, written with a(1,0) = l10 * d0; the same substitution gives d2 below.
    d1 = a(1, 1) - l10 * a(1, 0);
    if (d1 == 0)
        return false;
    l21 = (a(2, 1) - l20 * a(1, 0)) / d1;
    d2 = a(2, 2) - l20 * a(2, 0) - l21 * l21 * d1;
    return d2 != 0;
}

int NodePivot::negativePivots() const {
    // By the law of inertia, the count of negative pivots equals the count of negative eigenvalues
    // of the factored matrix.
    return (d0 < 0) + (d1 < 0) + (d2 < 0);
}

template <int Columns>
Eigen::Matrix<double, 3, Columns> NodePivot::solve(Eigen::Matrix<double, 3, Columns> b) const {
    // Forward substitution with the unit lower factor, division by the pivots, then back
    // substitution with its transpose, row by row, so every column of b is solved at once.
    b.row(1) -= l10 * b.row(0);
    b.row(2) -= l20 * b.row(0) + l21 * b.row(1);
    b.row(0) /= d0;
    b.row(1) /= d1;
    b.row(2) /= d2;
    b.row(1) -= l21 * b.row(2);
    b.row(0) -= l10 * b.row(1) + l20 * b.row(2);
    return b;
}

namespace {

using Coupling = Eigen::Matrix<double, 6, 3>;

// A piece's dofs as the chain sees them: a released rotation is eliminated within its piece.
std::array<int, 6> chainDofs(const Structure& s, const Piece& piece) {
    std::array<int, 6> dof = piece.dof;
    for (int& d : dof)
        if (s.isReleased(d))
            d = -1;
    return dof;
}

Eigen::Vector3d nodeValues(int node, const std::vector<double>& values) {
    return Eigen::Vector3d(values[3 * node], values[3 * node + 1], values[3 * node + 2]);
}

} // namespace

bool ElementCondensation::eliminateRelease(const Structure& s, int piece, int slot, Mat6& k,
                                           Vec6& carried, const std::vector<double>& force) {
    Release r;
    r.piece = piece;
    r.slot = slot;
    r.pivot = k(slot, slot);
    if (r.pivot == 0)
        return false;
    negatives += r.pivot < 0;
    r.coupling = k.col(slot);
    r.force = force[s.pieces[piece].dof[slot]];
    // Static condensation of the single dof: the Schur complement of its pivot, with the force it
    // carried passed on to the other dofs in the same ratios.
    k -= r.coupling * (r.coupling.transpose() / r.pivot);
    carried -= r.coupling * (r.force / r.pivot);
    // Zeroing keeps the slot out of every later step while the piece's matrix stays 6 x 6.
    k.row(slot).setZero();
    k.col(slot).setZero();
    carried(slot) = 0;
    releases.push_back(r);
    return true;
}

bool ElementCondensation::condense(const Structure& s, int element, const Mat6* pieceStiffness,
                                   const std::vector<double>& force) {
    const ElementSpan& span = s.elements[element];
    releases.clear();
    steps.clear();
    steps.reserve(span.pieceCount);
    negatives = 0;
    for (int p = 0; p < span.pieceCount; ++p) {
        const int piece = span.firstPiece + p;
        Mat6 k = pieceStiffness[p];
        Vec6 carried = Vec6::Zero();
        for (int slot : {2, 5})
            if (s.isReleased(s.pieces[piece].dof[slot]) &&
                !eliminateRelease(s, piece, slot, k, carried, force))
                return false;
        // The first piece starts the chain; with a single piece there are no steps, and its matrix
        // is the end stiffness.
        if (p == 0) {
            endStiffness = k;
            endForce = carried;
            continue;
        }
        // The chain so far acts on the start node and this piece's start node, which the
        // piece shares with nothing else: eliminate that node.
        Step step;
        const int node = s.pieces[piece].node[0];
        // The shared node's stiffness is the chain's far-end block plus this piece's start block.
        if (!step.pivot.factor(endStiffness.bottomRightCorner<3, 3>() + k.topLeftCorner<3, 3>()))
            return false;
        negatives += step.pivot.negativePivots();
        step.coupling.topRows<3>() = endStiffness.topRightCorner<3, 3>();
        step.coupling.bottomRows<3>() = k.bottomLeftCorner<3, 3>();
        // Force on the eliminated node: the applied force, what the chain so far carries there,
        // and what this piece's releases carry there.
        step.force = nodeValues(node, force) + endForce.tail<3>() + carried.head<3>();
        const Eigen::Matrix<double, 3, 6> solved =
            step.pivot.solve(Eigen::Matrix<double, 3, 6>(step.coupling.transpose()));
        // The new end stiffness couples the chain's start with this piece's far node; the
        // eliminated node acts through the Schur complement below.
        const Eigen::Matrix3d startBlock = endStiffness.topLeftCorner<3, 3>();
        endStiffness.setZero();
        endStiffness.topLeftCorner<3, 3>() = startBlock;
        endStiffness.bottomRightCorner<3, 3>() = k.bottomRightCorner<3, 3>();
        endStiffness -= step.coupling * solved;
        endForce.tail<3>() = carried.tail<3>();
        // endForce keeps the start's carried force in its head and takes this piece's in its tail,
        // and both receive the eliminated node's share.
        endForce -= solved.transpose() * step.force;
        steps.push_back(step);
    }
    return true;
}

void ElementCondensation::recover(const Structure& s, int element,
                                  std::vector<double>& values) const {
    const ElementSpan& span = s.elements[element];
    // Backwards, because each step's far node is either the element's end or an inner node that a
    // later step has already recovered.
    for (int j = static_cast<int>(steps.size()); j >= 1; --j) {
        const Step& step = steps[j - 1];
        const Piece& piece = s.pieces[span.firstPiece + j];
        std::array<int, 6> outer = chainDofs(s, piece);
        for (int i = 0; i < 3; ++i)
            outer[i] = span.endDof[i];
        const Eigen::Vector3d value = step.pivot.solve(
            Eigen::Vector3d(step.force - step.coupling.transpose() * endValuesOf(outer, values)));
        const int node = piece.node[0];
        for (int i = 0; i < 3; ++i)
            values[3 * node + i] = value(i);
    }
    // Releases come after the steps because their couplings read the inner nodes' values. They run
    // in reverse so that a piece's second release, whose coupling has no entry at the first, is
    // known before the first reads it.
    for (auto r = releases.rbegin(); r != releases.rend(); ++r) {
        std::array<int, 6> dof = s.pieces[r->piece].dof;
        // The released dof is left out of its own row, so its value is (force - coupling . others)
        // / pivot.
        dof[r->slot] = -1;
        values[s.pieces[r->piece].dof[r->slot]] =
            (r->force - r->coupling.dot(endValuesOf(dof, values))) / r->pivot;
    }
}

} // namespace quenoro
