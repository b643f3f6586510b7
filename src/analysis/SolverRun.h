#pragma once

#include "model/LoadCases.h"

// One run of the solver: a basic load case with its case number, or a load combination with its
// number.
struct SolverRun {
    enum class Kind { BasicLoadCase, Combination };
    Kind kind = Kind::BasicLoadCase;
    int number = 1;

    static SolverRun basicLoadCase(int caseNumber) { return {Kind::BasicLoadCase, caseNumber}; }
    static SolverRun combination(int number) { return {Kind::Combination, number}; }

    friend bool operator==(const SolverRun&, const SolverRun&) = default;
};

// The factor texts of the combinations as typed: combination k is row k - 1, its index 0 the
// self-weight factor and index g the factor of basic load case g.
using CombinationTable = LoadCases::Combinations;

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
