#pragma once

#include "PieceMechanics.h"
#include "Structure.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <vector>

namespace quenoro {

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

// The diagonal entry of a column of the lower triangle, whose rows are sorted: its first entry.
inline double diagonalOf(const SparseMatrix& matrix, int column) {
    return matrix.valuePtr()[matrix.outerIndexPtr()[column]];
}

// Numbers the free degrees of freedom and holds the lower triangle of the stiffness matrix
// among them, with the place of every piece entry found once, so that the matrix can be
// assembled again and again by plain additions.
class SparseSystem {
public:
    explicit SparseSystem(const Structure& structure);

    int equationCount() const { return equations; }
    int equationOf(int dof) const { return dof < 0 ? -1 : equation[dof]; }

    void clear();
    void add(std::size_t piece, const Mat6& globalStiffness);
    const SparseMatrix& matrix() const { return k; }

private:
    std::vector<int> equation; // per dof, -1 when held
    int equations = 0;
    std::vector<int> slot; // 21 per piece: lower-triangle pairs of its dofs
    SparseMatrix k;
};

// Sparse LDL^T of the stiffness matrix with a fill-reducing ordering. A pivot that vanishes
// against its diagonal entry means that the structure can move without straining: a mechanism.
class Factorisation {
public:
    void analyse(const SparseMatrix& matrix);
    bool factorise(const SparseMatrix& matrix); // false when a pivot is exactly zero

    // The equation with the weakest pivot relative to its diagonal when that ratio shows a
    // mechanism, or -1 for a stable structure.
    int mechanismEquation(const SparseMatrix& matrix) const;

    // Whether the factorised matrix is indefinite.
    bool hasNegativePivot() const { return (ldlt.vectorD().array() < 0).any(); }

    Eigen::VectorXd solve(const Eigen::VectorXd& rhs) const { return ldlt.solve(rhs); }

private:
    Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower, Eigen::AMDOrdering<int>> ldlt;
};

} // namespace quenoro
