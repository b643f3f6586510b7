/*
 * Writes the results part of the processing report: support reactions, then bar end forces, each
 * for the basic load cases and then the combinations, as the four switches allow.
 * ResultsPartWriter builds two Series when it is constructed, one over the basic cases from
 * NamedCases and one over the combinations. Each section walks every item of a series over every
 * node or bar. StoredRow reads a row from the store and gives null when a case has no results, so
 * such a case is left out instead of being an error. Extremes gathers each bar's largest and
 * smallest values over the ends it printed.
 */
#include "results/ReportResultsPart.h"

#include "platform/ReportFormat.h"
#include "results/ReportCases.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace {

using korv::formatFixed;
using korv::formatText;

using Triple = std::array<double, 3>; // N, V, M or Rx, Ry, Mz

const char* const ReactionHeading = "   Nó        Reac. X         Reac.Y          Mom.Z\r";
const char* const ForceHeading = "Barra                  FX             FY             MZ\r";

// A basic load case or a combination as the results part walks them.
struct SeriesItem {
    int Number = 0; // shown case or combination number
    int Index = 0;  // its index in the store
    QString Title;  // the line that opens its reactions
};

struct Series {
    const ResultTable& Reactions;
    const ResultTable& Forces;
    QList<SeriesItem> Items;
};

// The row a run stored for one node or bar and case; none when that case has no results.
const std::vector<double>* StoredRow(const ResultTable& table, int item, int index) {
    // Both the outer size (nodes or bars) and the inner size (case rows) are checked before
    // indexing, because the store can hold fewer of either than the report counts.
    if (item >= int(table.size()) || index >= int(table[item].size()))
        return nullptr;
    return &table[item][index];
}

std::optional<Triple> Reactions(const ResultTable& table, int node, int index) {
    const std::vector<double>* row = StoredRow(table, node, index);
    // A row shorter than three values is treated like a missing one.
    if (!row || row->size() < 3)
        return std::nullopt;
    return Triple{(*row)[0], (*row)[1], (*row)[2]};
}

struct EndForces {
    Triple Start;
    Triple End;
};

// Slot 0 holds the segment count n; N, V and M follow in runs of m = n + 1 values.
std::optional<EndForces> BarEndForces(const ResultTable& table, int bar, int index) {
    const std::vector<double>* row = StoredRow(table, bar, index);
    if (!row || row->empty())
        return std::nullopt;
    // Written as a negated conjunction so that a NaN count fails too, since every comparison with
    // NaN is false.
    const float segments = static_cast<float>((*row)[0]);
    if (!(segments >= 0 && segments < float(row->size())))
        return std::nullopt;
    const std::size_t m = static_cast<std::size_t>(segments) + 1;
    // Index 3m is the last read, so the size must exceed it. For example, n = 4 gives m = 5, and
    // the row needs at least 16 values: N is at 1..5, V at 6..10 and M at 11..15. Start is v[1],
    // v[6], v[11] and End is v[5], v[10], v[15].
    if (row->size() <= 3 * m)
        return std::nullopt;
    const std::vector<double>& v = *row;
    return EndForces{{v[1], v[m + 1], v[2 * m + 1]}, {v[m], v[2 * m], v[3 * m]}};
}

// Largest and smallest N, V and M of one bar over the values printed for it; only a strictly
// greater or smaller value replaces the one found first.
class Extremes {
public:
    void take(const Triple& values) {
        // The first values seed both largest and smallest, so a bar with a single printed end
        // still has a max and min.
        if (!started) {
            largest = smallest = values;
            started = true;
            return;
        }
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (values[k] > largest[k])
                largest[k] = values[k];
            if (values[k] < smallest[k])
                smallest[k] = values[k];
        }
    }
    bool any() const { return started; }
    const Triple& max() const { return largest; }
    const Triple& min() const { return smallest; }

private:
    bool started = false;
    Triple largest{};
    Triple smallest{};
};

QString Values(const Triple& values) {
    return formatFixed(values[0], 15, 5) + formatFixed(values[1], 15, 5) +
           formatFixed(values[2], 15, 5);
}

class ResultsPartWriter {
public:
    // Each basic item takes its number, store row and title from NamedCases. Combination k is read
    // at store index k - 1 and titled with its number formatted to three places.
    ResultsPartWriter(ProcessingReport& report, const ReportResults& results)
        : report(report),
          results(results), basic{results.Store.BasicReactions, results.Store.BasicEffortAlong, {}},
          combinations{results.Store.CombReactions, results.Store.CombEffortAlong, {}} {
        for (const ReportCase& c : NamedCases(results.CaseNames))
            basic.Items.append({c.Number, c.Row(), c.Name});
        for (int k = 1; k <= results.CombinationCount; ++k)
            combinations.Items.append(
                {k, k - 1, "Combinação " + formatText(QString::number(k), 3, 3)});
    }

    void write() {
        writeReactions();
        writeForces();
    }

private:
    void add(const QString& entry) { report.append(entry); }

    void writeReactions() {
        // The "Reações de Apoio" heading appears only when at least one of the two reaction
        // switches is on.
        if (results.BasicReactions || results.CombinationReactions) {
            add("\r");
            add("Reações de Apoio\r");
        }
        if (results.BasicReactions) {
            add("\r");
            add("Resultados para os Carregamentos Básicos :\r");
            writeReactions(basic);
        }
        if (results.CombinationReactions) {
            add("\r");
            add("Resultados para as Combinações :\r");
            writeReactions(combinations);
        }
    }

    void writeReactions(const Series& series) {
        for (const SeriesItem& item : series.Items) {
            // The item's title and the column heading are written only before its first node with
            // a nonzero reaction. An item with no such node writes nothing at all.
            bool first = true;
            for (int node = 0; node < results.NodeCount; ++node) {
                const std::optional<Triple> r = Reactions(series.Reactions, node, item.Index);
                // Rows whose values are all zero are skipped. The negated test also skips a row
                // whose sum is NaN.
                if (!r || !(std::fabs((*r)[0]) + std::fabs((*r)[1]) + std::fabs((*r)[2]) > 0))
                    continue;
                if (std::exchange(first, false)) {
                    add("\r");
                    add(item.Title + "\r");
                    add("\r");
                    add(ReactionHeading);
                }
                // Node numbers are shown counting from 1.
                add(formatFixed(node + 1, 5, 0) + Values(*r) + "\r");
            }
        }
    }

    void writeForces() {
        if (results.BasicForces || results.CombinationForces) {
            add("\r");
            add("Esforços nas Barras\r");
        }
        if (results.BasicForces) {
            add("\r");
            add("Resultados para os Carregamentos Básicos :\r");
            // Basic forces write their heading lazily: it appears before the first bar line
            // actually printed, and never if no bar has any rows.
            bool headingDue = true; // just before the block's first line
            const int count = int(results.CaseNames.size());
            for (int bar = 0; bar < results.BarCount; ++bar) {
                // Extremes are wanted only when more than one case is counted, since with a single
                // case they would repeat its own lines.
                writeBarForces(bar, basic, count > 1, headingDue);
                // The spacer follows every bar whenever any case is counted, including bars for
                // which nothing was printed.
                if (count > 0)
                    add("\r");
            }
        }
        if (results.CombinationForces) {
            add("\r");
            add("Resultados para as Combinações :\r");
            add("\r");
            add(ForceHeading);
            // The combination heading is already written above unconditionally, so the lazy one
            // starts off.
            bool headingDue = false;
            for (int bar = 0; bar < results.BarCount; ++bar) {
                writeBarForces(bar, combinations, results.CombinationCount > 1, headingDue);
                add("\r");
            }
        }
    }

    // headingDue is shared by reference across the bars of one block, so the heading is written at
    // most once. Each item with stored forces prints two lines: the bar and case number with its
    // start N, V and M, then the end values.
    void writeBarForces(int bar, const Series& series, bool withExtremes, bool& headingDue) {
        Extremes extremes;
        for (const SeriesItem& item : series.Items) {
            const std::optional<EndForces> forces = BarEndForces(series.Forces, bar, item.Index);
            if (!forces)
                continue;
            if (std::exchange(headingDue, false)) {
                add("\r");
                add(ForceHeading);
            }
            add(formatFixed(bar + 1, 5, 0) + formatFixed(item.Number, 5, 0) +
                Values(forces->Start) + "\r");
            // The padding takes the place of the bar and case number columns, so the end values
            // line up under the start values.
            add(formatText({}, 10, 0) + Values(forces->End) + "\r");
            // Both ends of every printed item feed the extremes.
            extremes.take(forces->Start);
            extremes.take(forces->End);
        }
        if (withExtremes && extremes.any()) {
            add(formatFixed(bar + 1, 5, 0) + formatText(" max.", 5, 5) + Values(extremes.max()) +
                "\r");
            add(formatText("      min.", 10, 10) + Values(extremes.min()) + "\r");
        }
    }

    ProcessingReport& report;
    const ReportResults& results;
    Series basic;
    Series combinations;
};

} // namespace

void AppendResultsPart(ProcessingReport& report, const ReportResults& results) {
    // The writer is a temporary used only within this call, because it holds references into
    // results and its store.
    ResultsPartWriter(report, results).write();
}
