#pragma once

#include <QList>
#include <QStringList>

// One run of the solver: a basic load case with its case number (its row in the basic load case
// table plus 1), or a load combination with its row in the combination table.
struct SolverRun {
    enum class Kind { BasicLoadCase, Combination };
    Kind kind = Kind::BasicLoadCase;
    int number = 1;

    static SolverRun basicLoadCase(int caseNumber) { return {Kind::BasicLoadCase, caseNumber}; }
    static SolverRun combination(int row) { return {Kind::Combination, row}; }
};

// The cells of the combination table as typed, [row][column]: row 0 holds the headings, column 0
// the self-weight factor and column g the factor of basic load case g.
using CombinationTable = QList<QStringList>;

// The factors a run gives each load case and the self-weight. A combination's factor texts are
// converted when a load asks for them, so a text that no load uses is never an error.
class LoadFactors {
public:
    LoadFactors(const SolverRun& run, const CombinationTable& combinations)
        : run(run), combinations(combinations) {}

    // Factor of the loads of basic load case `group` (their RWGroup). Throws the conversion
    // error of a combination cell that holds no number.
    double ofCase(int group) const;
    double selfWeight() const;

private:
    double cell(int column) const;

    SolverRun run;
    const CombinationTable& combinations;
};
