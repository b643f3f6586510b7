#pragma once

// Both analysis benchmarks time the reading of the result files that the solver leaves for
// combination 1 in a folder, the way the program reads them.

#include "BenchTiming.h"
#include "analysis/ProcessingReport.h"
#include "analysis/ResultReader.h"
#include "analysis/ResultStore.h"

#include <QTemporaryDir>

#include <optional>

namespace korv::bench {

inline ResultCase combinationOneResultsIn(const QTemporaryDir& folder, double longestBar,
                                          int nodeCount) {
    ResultCase resultCase;
    resultCase.Series = SolverRun::Kind::Combination;
    resultCase.CaseCount = 1;
    resultCase.ReportSwitch = true;
    resultCase.MemberFile = folder.filePath("esforcos");
    resultCase.NodalFile = folder.filePath("desnov");
    resultCase.ReactionFile = folder.filePath("fort.22");
    resultCase.LongestBar = longestBar;
    resultCase.NodeCount = nodeCount;
    return resultCase;
}

// The report holds what the last run read.
inline Timing timeResultReading(const ResultCase& resultCase, ProcessingReport& report, int runs) {
    ResultStore store;
    std::optional<TextFileReader> file;
    return medianTiming(runs, [&] {
        report.clear();
        ReadCaseResults(resultCase, store, report, file);
    });
}

} // namespace korv::bench
