#include "results/CombinationResults.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace {

// More points than any solver gives a bar; a count beyond it is taken as damaged.
constexpr double MostSegments = 1e6;

const std::vector<double>* Row(const ResultTable& table, int bar, int k) {
    if (bar < 0 || std::size_t(bar) >= table.size() || k < 0 ||
        std::size_t(k) >= table[std::size_t(bar)].size())
        return nullptr;
    return &table[std::size_t(bar)][std::size_t(k)];
}

// A count as the result reader takes it: rounded to single precision, then truncated.
int Truncated(double count) {
    return int(std::trunc(float(count)));
}

} // namespace

std::optional<BarRows> CombinationResults::bar(int position) const {
    const std::vector<double>* efforts = Row(store.CombEffortAlong, position, k);
    const std::vector<double>* displacements = Row(store.CombDispAlong, position, k);
    if (!efforts || !displacements || efforts->empty())
        return std::nullopt;
    const double count = (*efforts)[0];
    if (!(count > 0 && count < MostSegments))
        return std::nullopt;
    BarRows rows{Truncated(count), Truncated(count + 1.0), efforts, displacements};
    // Both rows hold 3m + 1 slots, as the reader makes them; n < m keeps every point inside.
    const std::size_t slots = std::size_t(3 * rows.m + 1);
    if (rows.n < 1 || rows.n >= rows.m || efforts->size() < slots || displacements->size() < slots)
        return std::nullopt;
    return rows;
}

const std::vector<double>* CombinationResults::extremesRow(const ResultRows& rows, int row,
                                                           int slots) const {
    if (row < 0 || std::size_t(row) >= rows.size() ||
        rows[std::size_t(row)].size() < std::size_t(slots))
        return nullptr;
    return &rows[std::size_t(row)];
}

std::optional<Extremes> CombinationResults::extremes(int kind) const {
    const int q = std::abs(kind);
    const std::vector<double>* row =
        extremesRow(kind < 0 ? store.CombDispExt : store.CombEffortExt, k, 2 * q + 1);
    if (!row)
        return std::nullopt;
    return Extremes{(*row)[std::size_t(2 * q - 1)], (*row)[std::size_t(2 * q)]};
}

double CombinationResults::diagramScale(int kind, int position) const {
    const std::optional<Extremes> e = extremes(kind);
    const std::vector<double>* first = extremesRow(store.CombEffortExt, 0, 9);
    if (!e || !first)
        return 0;
    const double r = std::abs(e->max) > std::abs(e->min) ? e->max : e->min;
    const double longestBar = (*first)[0];
    const double largestForce = (*first)[8];
    double s = std::abs((1 / r) * longestBar * 0.25);
    // Written to be false for 0 / 0 too: with no internal force at all the diagrams lie on the
    // bars.
    if (!(std::abs(r / largestForce) >= 1e-12))
        s = 0;
    return position * s / 100;
}
