/*
 * Stores the basic load case names in 20 fixed slots, together with a count that is either set
 * directly or derived from the names, and the combinations as rows of factor texts.
 */
#include "model/LoadCases.h"

#include <cassert>

LoadCases::LoadCases()
    : names(BasicCases, QString()), table{Factors(FactorsPerCombination, QStringLiteral("1"))} {}

QString LoadCases::caseKey(int number) {
    return QStringLiteral("Carregamento Básico %1").arg(number);
}

QStringList LoadCases::caseKeys() {
    QStringList keys;
    for (int number = 1; number <= BasicCases; ++number)
        keys.append(caseKey(number));
    return keys;
}

void LoadCases::setCaseNames(const QStringList& caseNames) {
    // value(row) gives an empty string past the end of caseNames, so a shorter list blanks the
    // rest while names keeps its 20 entries.
    for (int row = 0; row < BasicCases; ++row)
        names[row] = caseNames.value(row);
}

void LoadCases::setCaseCount(int caseCount) {
    assert(caseCount >= 0 && caseCount <= BasicCases);
    count = caseCount;
}

void LoadCases::countNamedCases() {
    count = 0;
    // Counting stops at the first empty name: "A", "B", "", "D" give a count of 2.
    while (count < BasicCases && !names[count].isEmpty())
        ++count;
}

QStringList LoadCases::countedCaseNames() const {
    return names.mid(0, count);
}

// The numbers are 1-based. With a count of 3 and names "A", "", "C", cases 1 and 3 run.
QList<int> LoadCases::casesToRun() const {
    QList<int> numbers;
    for (int row = 0; row < count; ++row)
        if (!names[row].isEmpty())
            numbers.append(row + 1);
    return numbers;
}

void LoadCases::setCombinations(const Combinations& combinations) {
    table = combinations;
}
