/*
 * Computes each weight as a product over every other node, so one call costs n + 1 weights of n
 * factors each.
 */
#include "results/LagrangeShape.h"

#include <cassert>
#include <cstddef>

namespace {

// Node(0, n) is -1 and Node(n, n) is 1.
double Node(int m, int n) {
    return 2.0 * m / n - 1;
}

} // namespace

void LagrangeShape(int n, double xi, std::span<double> Phi) {
    assert(n >= 1 && Phi.size() > std::size_t(n));
    for (int i = 0; i <= n; ++i) {
        double phi = 1;
        for (int j = 0; j <= n; ++j)
            if (j != i)
                phi = phi * (xi - Node(j, n)) / (Node(i, n) - Node(j, n));
        Phi[std::size_t(i)] = phi;
    }
}
