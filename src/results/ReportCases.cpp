/*
 * Keeps each non-empty name with its one-based row number and skips the empty rows.
 */
#include "results/ReportCases.h"

QList<ReportCase> NamedCases(const QStringList& caseNames) {
    QList<ReportCase> cases;
    for (int row = 0; row < caseNames.size(); ++row)
        if (!caseNames[row].isEmpty())
            cases.append({row + 1, caseNames[row]});
    return cases;
}
