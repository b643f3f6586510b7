#pragma once

#include "analysis/ResultStore.h"

#include <optional>
#include <vector>

// Largest and smallest value of one quantity over a combination.
struct Extremes {
    double max = 0;
    double min = 0;
};

// A bar's rows of one combination: its segment count n, its point count m, and the internal
// forces and displacements at the m points.
struct BarRows {
    int n = 0;
    int m = 0;
    const std::vector<double>* efforts = nullptr;
    const std::vector<double>* displacements = nullptr;
};

// One load combination of the result store (index k = combination number - 1) as the result
// drawings read it. The store may hold nothing for the combination (its solver run did not start)
// or rows that do not fit the bars drawn now (the model changed after the run): every read is
// checked, and what is not there reads as missing, never outside the store.
class CombinationResults {
public:
    CombinationResults(const ResultStore& store, int k) : store(store), k(k) {}

    // The rows of the bar at `position` in the bar list, when the run left complete rows for it
    // with at least one segment.
    std::optional<BarRows> bar(int position) const;

    // Largest and smallest of the kind's quantity: ux, uy, rz for kinds -1, -2, -3; N, V, M for
    // kinds 1, 2, 3.
    std::optional<Extremes> extremes(int kind) const;

    // Model units per unit of force of the internal-force diagrams of `kind` at scale control
    // position `position`: the combination's extreme of largest magnitude stands position / 400
    // of the longest bar away from its bar. 0 when that extreme is negligible against the largest
    // internal force of all combinations, and when every internal force is 0.
    double diagramScale(int kind, int position) const;

private:
    const std::vector<double>* extremesRow(const ResultRows& rows, int row, int slots) const;

    const ResultStore& store;
    int k;
};
