#pragma once

#include "model/LoadCases.h"

// Edits of the window's load cases that a test makes without going through the two dialogs.

// Names basic load case `number` (1 to 20).
inline void SetCaseName(LoadCases& cases, int number, const QString& name) {
    QStringList names = cases.caseNames();
    names[number - 1] = name;
    cases.setCaseNames(names);
}

// Factor `index` of combination `k` (1 up): 0 the self-weight, n basic load case n.
inline void SetFactor(LoadCases& cases, int k, int index, const QString& text) {
    LoadCases::Combinations table = cases.combinations();
    table[k - 1][index] = text;
    cases.setCombinations(table);
}

// `count` combinations whose factors are all "1".
inline void SetCombinationCount(LoadCases& cases, int count) {
    cases.setCombinations(
        LoadCases::Combinations(count, LoadCases::Factors(LoadCases::FactorsPerCombination, "1")));
}
