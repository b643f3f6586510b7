#pragma once

#include "PieceMechanics.h"
#include "Structure.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <vector>

namespace quenoro {

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

// The diagonal entry of a column of the upper triangle, whose rows are sorted: its last entry.
inline double diagonalOf(const SparseMatrix& matrix, int column) {
    return matrix.valuePtr()[matrix.outerIndexPtr()[column + 1] - 1];
}

// The stiffness matrix among the free dofs of the model nodes, on which the elements act once
// their inner dofs are eliminated. The equations are numbered in a fill-reducing order found
// once, node by node, so that the factorisation takes the matrix as it is assembled; the upper
// triangle is held, with the place of every element entry found once, so that the matrix can
// be assembled again and again by plain additions.
class SparseSystem {
public:
    explicit SparseSystem(const Structure& structure);

    int equationCount() const { return equations; }
    int equationOf(int dof) const { return dof < 0 ? -1 : equation[dof]; } // -1: held or inner

    void clear();
    void add(int element, const Mat6& endStiffness); // over the element's end dofs
    const SparseMatrix& matrix() const { return k; }

private:
    void numberEquations(const Structure& structure);

    std::vector<int> equation; // per dof
    int equations = 0;
    std::vector<int> slot; // 21 per element: pairs of its end dofs
    SparseMatrix k;
};

// Sparse LDL^T of the stiffness matrix, taken in the order of its equations, for tangents that
// may be indefinite.
class Factorisation {
public:
    void analyse(const SparseMatrix& matrix);
    bool factorise(const SparseMatrix& matrix); // false when a pivot is exactly zero
    int failedEquation() const { return -1; }   // not known

    Eigen::VectorXd pivots() const { return ldlt.vectorD(); } // per equation

    // Whether the factorised matrix is indefinite.
    bool hasNegativePivot() const { return (ldlt.vectorD().array() < 0).any(); }

    Eigen::VectorXd solve(const Eigen::VectorXd& rhs) const { return ldlt.solve(rhs); }

private:
    Eigen::SimplicialLDLT<SparseMatrix, Eigen::Upper, Eigen::NaturalOrdering<int>> ldlt;
};

} // namespace quenoro
