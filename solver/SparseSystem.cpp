/*
 * Builds the sparse stiffness pattern once and then assembles into it by plain additions.
 * Equations are numbered node by node in an AMD order of the node graph, skipping held dofs. The
 * upper triangle's column pattern is counted, filled, sorted and de-duplicated. Each element's 21
 * dof pairs then get the index of their entry in the value array, so add only follows slot.
 * Factorisation wraps a simplicial LDL^T with natural ordering, because the fill-reducing order
 * already lies in the equation numbers.
 */
#include "SparseSystem.h"

#include <algorithm>

namespace quenoro {

namespace {

// Six end dofs give 6 * 7 / 2 = 21 pairs with a >= b.
constexpr int pairsPerElement = 21;

// The pairs (a, b), a >= b, of an element's six end dofs.
struct PairTable {
    std::array<std::array<int, 2>, pairsPerElement> pair{};
    PairTable() {
        int n = 0;
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b <= a; ++b)
                pair[n++] = {a, b};
    }
};
// Pairs run (0,0), (1,0), (1,1), (2,0) and so on; slot and add both rely on this numbering.
const PairTable pairs;

// The model nodes in an order that keeps the fill of the factorisation small: minimum degree
// on the graph of nodes that elements join.
std::vector<int> eliminationOrder(const Structure& s) {
    const int nodes = s.modelNodeCount;
    std::vector<Eigen::Triplet<double, int>> links;
    links.reserve(nodes + 2 * s.elements.size());
    // The unit diagonal keeps nodes that no element joins in the graph.
    for (int n = 0; n < nodes; ++n)
        links.emplace_back(n, n, 1.0);
    for (const ElementSpan& span : s.elements) {
        // Each model node has three dofs, so a dof's node is its number divided by 3; dofs 0 and 3
        // belong to the start and end nodes.
        const int a = span.endDof[0] / 3;
        const int b = span.endDof[3] / 3;
        links.emplace_back(a, b, 1.0);
        links.emplace_back(b, a, 1.0);
    }
    SparseMatrix graph(nodes, nodes);
    graph.setFromTriplets(links.begin(), links.end());
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> order;
    Eigen::AMDOrdering<int>()(graph, order);
    return std::vector<int>(order.indices().data(), order.indices().data() + nodes);
}

} // namespace

void SparseSystem::numberEquations(const Structure& s) {
    equation.assign(s.dofCount, -1);
    for (int node : eliminationOrder(s))
        for (int dof = 3 * node; dof < 3 * node + 3; ++dof)
            if (!s.held[dof])
                equation[dof] = equations++;
}

SparseSystem::SparseSystem(const Structure& structure) {
    numberEquations(structure);

    // Rows of each column: every pair of free end dofs, the diagonal included.
    std::vector<int> count(equations + 1, 1);
    const auto forEachPair = [&](auto&& visit) {
        for (std::size_t e = 0; e < structure.elements.size(); ++e) {
            const auto& dof = structure.elements[e].endDof;
            for (int n = 0; n < pairsPerElement; ++n) {
                const int i = equationOf(dof[pairs.pair[n][0]]);
                const int j = equationOf(dof[pairs.pair[n][1]]);
                if (i >= 0 && j >= 0)
                    visit(e, n, std::min(i, j), std::max(i, j));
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
    // Elements sharing nodes repeat rows here; the sort and unique below keep one of each.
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

    slot.assign(structure.elements.size() * pairsPerElement, -1);
    forEachPair([&](std::size_t e, int n, int row, int column) {
        const auto first = inner.begin() + outer[column];
        const auto last = inner.begin() + outer[column + 1];
        // The row is always found, since the same pairs built the pattern.
        slot[e * pairsPerElement + n] =
            static_cast<int>(std::lower_bound(first, last, row) - inner.begin());
    });

    k.resize(equations, equations);
    // The compressed arrays are written directly rather than through inserts.
    k.resizeNonZeros(static_cast<Eigen::Index>(inner.size()));
    std::copy(outer.begin(), outer.end(), k.outerIndexPtr());
    std::copy(inner.begin(), inner.end(), k.innerIndexPtr());
    clear();
}

void SparseSystem::clear() {
    std::fill_n(k.valuePtr(), k.nonZeros(), 0.0);
}

void SparseSystem::add(int element, const Mat6& stiffness) {
    double* values = k.valuePtr();
    const int* target = &slot[static_cast<std::size_t>(element) * pairsPerElement];
    for (int n = 0; n < pairsPerElement; ++n)
        if (target[n] >= 0)
            values[target[n]] += stiffness(pairs.pair[n][0], pairs.pair[n][1]);
}

void Factorisation::analyse(const SparseMatrix& matrix) {
    ldlt.analyzePattern(matrix);
}

bool Factorisation::factorise(const SparseMatrix& matrix) {
    ldlt.factorize(matrix);
    // A zero pivot shows as a failed info.
    return ldlt.info() == Eigen::Success;
}

} // namespace quenoro
