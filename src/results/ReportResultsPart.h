#pragma once

#include "analysis/ProcessingReport.h"
#include "analysis/ResultStore.h"

#include <QStringList>

// What the results part of the processing report reads: the result store that the runs filled,
// the two load tables and the four report switches of the "Relatório" menu.
struct ReportResults {
    const ResultStore& Store;
    // Column 1 of the basic load case table, rows 0 to its count - 1 (the count is the size).
    QStringList CaseNames;
    int CombinationCount = 0;
    int NodeCount = 0;
    int BarCount = 0;
    bool BasicReactions = true;       // "Reações de Apoio" of the basic load cases
    bool CombinationReactions = true; // ... of the combinations
    bool BasicForces = true;          // "Esforços nas Barras" of the basic load cases
    bool CombinationForces = true;    // ... of the combinations
};

// Appends the support reactions and the bar end forces. A case or combination that the store
// holds no results of (its solver did not start) is left out as if it had no lines.
void AppendResultsPart(ProcessingReport& report, const ReportResults& results);
