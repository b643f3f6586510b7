#include "SparseSystem.h"

#include <algorithm>

namespace quenoro {

namespace {

constexpr int pairsPerPiece = 21;

// The lower-triangle pairs (a, b), a >= b, of a piece's six entries.
struct PairTable {
    std::array<std::array<int, 2>, pairsPerPiece> pair{};
    PairTable() {
        int n = 0;
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b <= a; ++b)
                pair[n++] = {a, b};
    }
};
const PairTable pairs;

} // namespace

SparseSystem::SparseSystem(const Structure& structure) : equation(structure.dofCount, -1) {
    for (int dof = 0; dof < structure.dofCount; ++dof)
        if (!structure.held[dof])
            equation[dof] = equations++;

    // Rows of each column: the diagonal, then every pair of free piece entries.
    std::vector<int> count(equations + 1, 1);
    const auto forEachPair = [&](auto&& visit) {
        for (std::size_t p = 0; p < structure.pieces.size(); ++p) {
            const auto& dof = structure.pieces[p].dof;
            for (int n = 0; n < pairsPerPiece; ++n) {
                const int i = equationOf(dof[pairs.pair[n][0]]);
                const int j = equationOf(dof[pairs.pair[n][1]]);
                if (i >= 0 && j >= 0)
                    visit(p, n, std::max(i, j), std::min(i, j));
            }
        }
    };
    forEachPair([&](std::size_t, int, int, int column) { ++count[column]; });
    std::vector<int> start(equations + 1, 0);
    for (int c = 0; c < equations; ++c)
        start[c + 1] = start[c] + count[c];
    std::vector<int> rows(start.back());
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int c = 0; c < equations; ++c)
        rows[fill[c]++] = c;
    forEachPair([&](std::size_t, int, int row, int column) { rows[fill[column]++] = row; });

    std::vector<int> outer(equations + 1, 0);
    std::vector<int> inner;
    inner.reserve(rows.size());
    for (int c = 0; c < equations; ++c) {
        auto first = rows.begin() + start[c];
        auto last = rows.begin() + start[c + 1];
        std::sort(first, last);
        inner.insert(inner.end(), first, std::unique(first, last));
        outer[c + 1] = static_cast<int>(inner.size());
    }

    slot.assign(structure.pieces.size() * pairsPerPiece, -1);
    forEachPair([&](std::size_t p, int n, int row, int column) {
        const auto first = inner.begin() + outer[column];
        const auto last = inner.begin() + outer[column + 1];
        slot[p * pairsPerPiece + n] =
            static_cast<int>(std::lower_bound(first, last, row) - inner.begin());
    });

    k.resize(equations, equations);
    k.resizeNonZeros(static_cast<Eigen::Index>(inner.size()));
    std::copy(outer.begin(), outer.end(), k.outerIndexPtr());
    std::copy(inner.begin(), inner.end(), k.innerIndexPtr());
    clear();
}

void SparseSystem::clear() {
    std::fill_n(k.valuePtr(), k.nonZeros(), 0.0);
}

void SparseSystem::add(std::size_t piece, const Mat6& stiffness) {
    double* values = k.valuePtr();
    const int* target = &slot[piece * pairsPerPiece];
    for (int n = 0; n < pairsPerPiece; ++n)
        if (target[n] >= 0)
            values[target[n]] += stiffness(pairs.pair[n][0], pairs.pair[n][1]);
}

void Factorisation::analyse(const SparseMatrix& matrix) {
    ldlt.analyzePattern(matrix);
}

bool Factorisation::factorise(const SparseMatrix& matrix) {
    ldlt.factorize(matrix);
    return ldlt.info() == Eigen::Success;
}

int Factorisation::mechanismEquation(const SparseMatrix& matrix) const {
    // Rounding leaves the pivot of a mechanism near 1e-16 of its diagonal entry; a stable
    // structure's weakest pivots stay many orders of magnitude above that.
    constexpr double threshold = 1e-12;
    const auto& pivot = ldlt.vectorD();
    const auto& order = ldlt.permutationP().indices();
    int weakest = -1;
    double weakestRatio = threshold;
    for (int c = 0; c < matrix.cols(); ++c) {
        const double diagonal = diagonalOf(matrix, c);
        const double d = pivot(order(c));
        const double ratio = diagonal > 0 ? d / diagonal : -1;
        if (ratio <= weakestRatio) {
            weakestRatio = ratio;
            weakest = c;
        }
    }
    return weakest;
}

} // namespace quenoro
