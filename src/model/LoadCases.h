#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The basic load cases and the load combinations of a project. The main window owns them; the
// two load dialogs edit them, and the project files, the solver runs and the report read them.
//
// Basic load case n (1 to 20) holds the load records whose RWGroup is n. Every case has a name,
// empty while it is unused. The count says how many of the first cases exist; a case within the
// count that has no name is skipped. A combination gives the self-weight (index 0) and each basic
// load case n (index n) a factor, kept as the text typed, so that the files and the report give it
// back exactly as it was entered; the text becomes a number only where a number is needed.
class LoadCases {
public:
    static constexpr int BasicCases = 20;
    static constexpr int FactorsPerCombination = 21;
    static constexpr int MaxCombinations = 20;

    // The 21 factor texts of one combination.
    using Factors = QStringList;
    using Combinations = QList<Factors>;

    // No names, a count of 0, and one combination whose factors are all "1".
    LoadCases();

    // "Carregamento Básico " followed by the case number: the case's caption, and the key of its
    // name in the project data file.
    static QString caseKey(int number);
    static QStringList caseKeys();

    // The names of cases 1 to 20, in order.
    const QStringList& caseNames() const { return names; }
    // Names beyond the 20 cases are dropped, missing ones are empty.
    void setCaseNames(const QStringList& caseNames);

    int caseCount() const { return count; }
    // 0 to 20.
    void setCaseCount(int caseCount);
    // The count becomes the number of named cases from case 1 up to the first case without a
    // name; a blank is a name.
    void countNamedCases();
    // The names of cases 1 to the count, an unnamed case included as an empty name.
    QStringList countedCaseNames() const;
    // The numbers of the counted cases that have a name: the basic load cases that are run.
    QList<int> casesToRun() const;

    // Combination k is combinations()[k - 1].
    const Combinations& combinations() const { return table; }
    int combinationCount() const { return int(table.size()); }
    void setCombinations(const Combinations& combinations);

private:
    QStringList names;
    int count = 0;
    Combinations table;
};
