/*
 * These tests fill a ResultStore by hand and pass it to AppendResultsPart. The store goes in with
 * the case names, the combination count, 3 nodes, 2 bars and four switches. The expected text is
 * built by joining the block constants below in the order that the chosen switches produce.
 * Reactions are stored by node and then by case or combination, and bar forces by bar and then by
 * case or combination. Each force row holds a segment count followed by N, V and M values along
 * the bar. The tests check which blocks and lines appear, when max and min lines are added, which
 * rows are skipped, and how a bad segment count is handled.
 */
#include "results/ReportResultsPart.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Three nodes, two bars, two basic load cases and two combinations, filled by hand. The basic
// results of bar 2 for case 2 are missing, as when that run's solver did not start.
struct Store {
    Store() {
        const std::vector<double> none = {0, 0, 0};
        // Node 2 has only zero reactions and gets no line. Node 3's Vento reaction of 1e-6 still
        // gets a line, even though it prints as 0.00000.
        store.BasicReactions = {{{10, 20, -5}, none}, {none, none}, {{-3, 4, 0}, {0, 1e-6, 0}}};
        // Combination 2 has no non-zero reaction anywhere. CombinationReactions shows it gets no
        // heading at all.
        store.CombReactions = {{{1, 2, 3}, none}, {none, none}, {none, none}};
        // Two segments: N, V and M at three points.
        store.BasicEffortAlong = {
            {{2, -10, -10, -10, 5, 0, -5, 0, 2.5, 0}, {2, -4, -8, -12, 1, 1, 1, 3, 0, -7}},
            {{1, 7, 7, 0.5, 0.5, 1, -1}, {}}};
        store.CombEffortAlong = {{{2, 1, 1, 1, 0, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 0, 0, 0, 0, 0, 0}},
                                 {{1, 3, 3, 0, 0, 0, 0}, {1, 3, 3, 0, 0, 0, 0}}};
    }

    // The fields are positional: the store, case names, combination count, node count 3, bar count
    // 2, and the switches for basic reactions, combination reactions, basic forces and combination
    // forces.
    QStringList write(bool basicReactions = true, bool combinationReactions = true,
                      bool basicForces = true, bool combinationForces = true) const {
        ProcessingReport report;
        AppendResultsPart(report, {store, caseNames, combinationCount, 3, 2, basicReactions,
                                   combinationReactions, basicForces, combinationForces});
        return report.entries();
    }

    ResultStore store;
    QStringList caseNames = {"Permanente", "Vento"};
    int combinationCount = 2;
};

const QStringList BasicReactions = {
    "\r",
    "Resultados para os Carregamentos Básicos :\r",
    "\r",
    "Permanente\r",
    "\r",
    "   Nó        Reac. X         Reac.Y          Mom.Z\r",
    "    1       10.00000       20.00000       -5.00000\r",
    "    3       -3.00000        4.00000        0.00000\r",
    "\r",
    "Vento\r",
    "\r",
    "   Nó        Reac. X         Reac.Y          Mom.Z\r",
    "    3        0.00000        0.00000        0.00000\r",
};
const QStringList CombinationReactions = {
    "\r",
    "Resultados para as Combinações :\r",
    "\r",
    "Combinação   1\r",
    "\r",
    "   Nó        Reac. X         Reac.Y          Mom.Z\r",
    "    1        1.00000        2.00000        3.00000\r",
};
// Each bar and case prints the values at the first and last points. Max and min are taken over
// those lines. For example, bar 1's max FX of -4 is case 2's start, and its min of -12 is case 2's
// end. Bar 2 has only its case 1 row, so its max and min come from that row alone.
const QStringList BasicForces = {
    "\r",
    "Resultados para os Carregamentos Básicos :\r",
    "\r",
    "Barra                  FX             FY             MZ\r",
    "    1    1      -10.00000        5.00000        0.00000\r",
    "                -10.00000       -5.00000        0.00000\r",
    "    1    2       -4.00000        1.00000        3.00000\r",
    "                -12.00000        1.00000       -7.00000\r",
    "    1 max.       -4.00000        5.00000        3.00000\r",
    "      min.      -12.00000       -5.00000       -7.00000\r",
    "\r",
    "    2    1        7.00000        0.50000        1.00000\r",
    "                  7.00000        0.50000       -1.00000\r",
    "    2 max.        7.00000        0.50000        1.00000\r",
    "      min.        7.00000        0.50000       -1.00000\r",
    "\r",
};
const QStringList CombinationForces = {
    "\r",
    "Resultados para as Combinações :\r",
    "\r",
    "Barra                  FX             FY             MZ\r",
    "    1    1        1.00000        0.00000        0.00000\r",
    "                  1.00000        0.00000        0.00000\r",
    "    1    2        2.00000        0.00000        0.00000\r",
    "                  2.00000        0.00000        0.00000\r",
    "    1 max.        2.00000        0.00000        0.00000\r",
    "      min.        1.00000        0.00000        0.00000\r",
    "\r",
    "    2    1        3.00000        0.00000        0.00000\r",
    "                  3.00000        0.00000        0.00000\r",
    "    2    2        3.00000        0.00000        0.00000\r",
    "                  3.00000        0.00000        0.00000\r",
    "    2 max.        3.00000        0.00000        0.00000\r",
    "      min.        3.00000        0.00000        0.00000\r",
    "\r",
};
const QStringList ReactionsTitle = {"\r", "Reações de Apoio\r"};
const QStringList ForcesTitle = {"\r", "Esforços nas Barras\r"};

// Comparing only up to the shorter length reports each differing entry by its index. The size
// check then catches extra or missing entries.
void expectEntries(const QStringList& written, const QStringList& expected) {
    for (qsizetype i = 0; i < std::min(written.size(), expected.size()); ++i)
        EXPECT_EQ(written[i].toStdString(), expected[i].toStdString()) << "entry " << i;
    EXPECT_EQ(written.size(), expected.size());
}

// Each title appears only when at least one of the two blocks under it is switched on. When all
// four switches are off, nothing is written.
TEST(ReportResultsPart, FourSwitchesChooseTheBlocks) {
    struct Case {
        bool br, cr, bf, cf;
        QStringList expected;
    };
    const Case cases[] = {
        {true, true, true, true,
         ReactionsTitle + BasicReactions + CombinationReactions + ForcesTitle + BasicForces +
             CombinationForces},
        {false, false, false, false, {}},
        {false, true, false, false, ReactionsTitle + CombinationReactions},
        {true, false, false, true,
         ReactionsTitle + BasicReactions + ForcesTitle + CombinationForces},
        {false, false, true, false, ForcesTitle + BasicForces},
    };
    const Store store;
    for (const Case& c : cases) {
        // The switches are streamed as four digits, so each failure names its case.
        SCOPED_TRACE(testing::Message() << c.br << c.cr << c.bf << c.cf);
        expectEntries(store.write(c.br, c.cr, c.bf, c.cf), c.expected);
    }
}

// With one case and one combination there are no max or min lines. Only the first combination's
// force rows are written.
TEST(ReportResultsPart, OneCaseOrCombinationHasNoExtremes) {
    Store store;
    store.caseNames = {"Permanente"};
    store.combinationCount = 1;
    expectEntries(store.write(false, false),
                  ForcesTitle + QStringList{
                                    "\r",
                                    "Resultados para os Carregamentos Básicos :\r",
                                    "\r",
                                    "Barra                  FX             FY             MZ\r",
                                    "    1    1      -10.00000        5.00000        0.00000\r",
                                    "                -10.00000       -5.00000        0.00000\r",
                                    "\r",
                                    "    2    1        7.00000        0.50000        1.00000\r",
                                    "                  7.00000        0.50000       -1.00000\r",
                                    "\r",
                                    "\r",
                                    "Resultados para as Combinações :\r",
                                    "\r",
                                    "Barra                  FX             FY             MZ\r",
                                    "    1    1        1.00000        0.00000        0.00000\r",
                                    "                  1.00000        0.00000        0.00000\r",
                                    "\r",
                                    "    2    1        3.00000        0.00000        0.00000\r",
                                    "                  3.00000        0.00000        0.00000\r",
                                    "\r",
                                });
}

// The empty name skips row 0 for both reactions and forces. Bar 1's max and min then come from
// case 2 alone: FY is 1, not case 1's 5. The extremes are still written because there are two case
// rows, even though only one is listed. Bar 2 has no case 2 row, so it gets only its spacer.
TEST(ReportResultsPart, UnnamedRowIsNeitherListedNorRead) {
    Store store;
    store.caseNames = {"", "Vento"};
    // Row 0 still holds results, as if an earlier run had left them.
    const QStringList entries = store.write(true, false, true, false);
    expectEntries(
        entries,
        ReactionsTitle +
            QStringList{"\r", "Resultados para os Carregamentos Básicos :\r", "\r", "Vento\r", "\r",
                        "   Nó        Reac. X         Reac.Y          Mom.Z\r",
                        "    3        0.00000        0.00000        0.00000\r"} +
            ForcesTitle +
            QStringList{"\r", "Resultados para os Carregamentos Básicos :\r", "\r",
                        "Barra                  FX             FY             MZ\r",
                        "    1    2       -4.00000        1.00000        3.00000\r",
                        "                -12.00000        1.00000       -7.00000\r",
                        "    1 max.       -4.00000        1.00000        3.00000\r",
                        "      min.      -12.00000        1.00000       -7.00000\r", "\r", "\r"});
}

// With an empty store, every loop finds no rows. Each block keeps only its fixed titles and
// spacers, and the force block also keeps its column heading.
TEST(ReportResultsPart, NothingStoredYetWritesTitlesAndSpacersOnly) {
    Store store;
    store.store = {};
    // No case has results: neither the basic block's heading nor any extremes line.
    expectEntries(store.write(),
                  ReactionsTitle +
                      QStringList{"\r", "Resultados para os Carregamentos Básicos :\r", "\r",
                                  "Resultados para as Combinações :\r"} +
                      ForcesTitle +
                      QStringList{"\r", "Resultados para os Carregamentos Básicos :\r", "\r", "\r",
                                  "\r", "Resultados para as Combinações :\r", "\r",
                                  "Barra                  FX             FY             MZ\r", "\r",
                                  "\r"});
}

// With no case names, the basic force block stops after its title. It gets no column heading and
// no bar spacers.
TEST(ReportResultsPart, NoCountedCasesLeavesTheBasicForceBlockBare) {
    Store store;
    store.caseNames = {};
    expectEntries(store.write(false, false, true, false),
                  ForcesTitle + QStringList{"\r", "Resultados para os Carregamentos Básicos :\r"});
}

TEST(ReportResultsPart, ACorruptSegmentCountReadsNothing) {
    Store store;
    // A count past the row's end, and one whose point runs do not fit the row.
    store.store.CombEffortAlong[0][0][0] = 1e9;
    // A count of 3 needs 1+3*4 = 13 values, but this row has only 7.
    store.store.CombEffortAlong[1][0][0] = 3;
    const QStringList entries = store.write(false, false, false, true);
    EXPECT_FALSE(entries.contains("    1    1        1.00000        0.00000        0.00000\r"));
    EXPECT_TRUE(entries.contains("    1    2        2.00000        0.00000        0.00000\r"));
    EXPECT_FALSE(entries.contains("    2    1        3.00000        0.00000        0.00000\r"));
    EXPECT_TRUE(entries.contains("    2    2        3.00000        0.00000        0.00000\r"));
}

} // namespace
