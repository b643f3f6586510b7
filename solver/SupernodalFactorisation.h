#pragma once

#include "SparseSystem.h"

#include <Eigen/CholmodSupport>

namespace quenoro {

// Supernodal Cholesky factorisation of a positive definite stiffness matrix (CHOLMOD, with its
// own fill-reducing order): dense blocks of columns make a large system much faster to factorise
// than the simplicial LDL^T does. A matrix that is not positive definite stops it at the first
// pivot that is not positive.
class SupernodalFactorisation {
public:
    SupernodalFactorisation();

    // A structure held at all its nodes has no equations, which CHOLMOD does not take.
    void analyse(const SparseMatrix& matrix);
    bool factorise(const SparseMatrix& matrix); // false at a pivot that is not positive
    int failedEquation() const;                 // where it stopped, when it did
    Eigen::VectorXd pivots() const;             // per equation: squares of the diagonal of L

    Eigen::VectorXd solve(const Eigen::VectorXd& rhs) const {
        return empty ? rhs : Eigen::VectorXd(llt.solve(rhs));
    }

private:
    class Llt : public Eigen::CholmodSupernodalLLT<SparseMatrix, Eigen::Upper> {
    public:
        const cholmod_factor& factor() const { return *m_cholmodFactor; }
    };
    Llt llt;
    bool empty = false;
};

} // namespace quenoro
