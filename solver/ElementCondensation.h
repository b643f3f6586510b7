#pragma once

#include "PieceMechanics.h"
#include "Structure.h"

#include <vector>

namespace quenoro {

// LDL^T of a symmetric 3 x 3 matrix without pivoting, the way a sparse factorisation would
// eliminate one node's three dofs.
class NodePivot {
public:
    bool factor(const Eigen::Matrix3d& a); // false when a pivot is exactly zero
    int negativePivots() const;
    template <int Columns>
    Eigen::Matrix<double, 3, Columns> solve(Eigen::Matrix<double, 3, Columns> b) const;

private:
    double d0 = 0, d1 = 0, d2 = 0, l10 = 0, l20 = 0, l21 = 0;
};

// Eliminates the dofs that only one element touches, those of its inner nodes and of its
// released end rotations, so that the element acts on the dofs of its end nodes alone
// (ElementSpan::endDof). The elimination runs along the element's chain of pieces, one node
// at a time, as a sparse factorisation would, and keeps what it needs to recover the
// eliminated values afterwards.
class ElementCondensation {
public:
    // `pieceStiffness` holds the global stiffness matrices of the element's pieces in order,
    // `force` the forces on the dofs of the structure, of which only the eliminated ones are
    // read. False when a pivot is exactly zero.
    bool condense(const Structure& s, int element, const Mat6* pieceStiffness,
                  const std::vector<double>& force);

    const Mat6& stiffness() const { return endStiffness; } // over the end dofs
    const Vec6& carriedForce() const { return endForce; }  // to add at the end dofs
    int negativePivots() const { return negatives; }

    // The eliminated dofs' values in `values` (per dof) from those of the element's end dofs.
    void recover(const Structure& s, int element, std::vector<double>& values) const;

private:
    struct Release {
        int piece = 0; // within the element
        int slot = 0;
        double pivot = 0;
        double force = 0;
        Vec6 coupling; // the piece's column of the released dof
    };
    struct Step {
        NodePivot pivot;
        Eigen::Matrix<double, 6, 3> coupling; // of the start node and the next node
        Eigen::Vector3d force;
    };

    bool eliminateRelease(const Structure& s, int piece, int slot, Mat6& k, Vec6& carried,
                          const std::vector<double>& force);

    std::vector<Release> releases;
    std::vector<Step> steps; // one per inner node, from the start
    Mat6 endStiffness;
    Vec6 endForce;
    int negatives = 0;
};

} // namespace quenoro
