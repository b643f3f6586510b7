/*
 * Tests the LoadCases model through its setters and queries. A fresh object has no counted cases,
 * twenty empty names and one combination of twenty-one "1" entries. countNamedCases sets the count
 * to the number of names before the first empty one. casesToRun gives the 1-based numbers of the
 * named cases within the count. The name list is always held at twenty entries.
 */
#include "model/LoadCases.h"

#include <gtest/gtest.h>

namespace {

// The names are set before the count, so the count given is kept as it stands; only
// countNamedCases derives it from the names.
LoadCases Named(const QStringList& names, int count) {
    LoadCases cases;
    cases.setCaseNames(names);
    cases.setCaseCount(count);
    return cases;
}

TEST(LoadCasesTest, StartsWithoutCasesAndWithOneCombinationOfOnes) {
    const LoadCases cases;
    EXPECT_EQ(cases.caseCount(), 0);
    EXPECT_EQ(cases.caseNames(), QStringList(20, ""));
    ASSERT_EQ(cases.combinationCount(), 1);
    EXPECT_EQ(cases.combinations()[0], QStringList(21, "1"));
    EXPECT_EQ(LoadCases::caseKeys().first(), "Carregamento Básico 1");
    EXPECT_EQ(LoadCases::caseKeys().last(), "Carregamento Básico 20");
}

TEST(LoadCasesTest, CountingStopsAtTheFirstCaseWithoutAName) {
    const struct {
        QStringList names;
        int count;
    } tables[] = {
        {{"Permanente", "Vento", "", "Sismo"}, 2},
        {{"", "Vento"}, 0},
        {{" "}, 1}, // a blank is a name
        {QStringList(20, "c"), 20},
        {{}, 0},
    };
    for (const auto& table : tables) {
        // The count of 7 is always replaced. For example, Permanente, Vento, "", Sismo gives 2,
        // because counting ends at the empty third name and Sismo is never reached.
        LoadCases cases = Named(table.names, 7);
        cases.countNamedCases();
        EXPECT_EQ(cases.caseCount(), table.count) << table.names.join('|').toStdString();
    }
}

// A project file may count cases past an unnamed one: those are listed but not run.
TEST(LoadCasesTest, CasesWithinTheCountRunOnlyWhenNamed) {
    const LoadCases cases = Named({"Permanente", "", "Sismo", "Fora"}, 3);
    // A count of 3 covers Permanente, "" and Sismo. The empty second name is skipped, which leaves
    // numbers 1 and 3, and Fora lies past the count.
    EXPECT_EQ(cases.casesToRun(), QList<int>({1, 3}));
    EXPECT_EQ(cases.countedCaseNames(), QStringList({"Permanente", "", "Sismo"}));
    EXPECT_TRUE(Named({"Permanente"}, 0).casesToRun().isEmpty());
}

TEST(LoadCasesTest, NamesAreAlwaysTwenty) {
    // Twenty-five names are cut to twenty.
    LoadCases cases = Named(QStringList(25, "x"), 0);
    EXPECT_EQ(cases.caseNames().size(), 20);
    cases.setCaseNames({"Permanente"});
    EXPECT_EQ(cases.caseNames().size(), 20);
    // Setting one name empties the other nineteen.
    EXPECT_EQ(cases.caseNames()[1], "") << "names not given are emptied";
}

} // namespace
