// The three result files of a solver run (member results, nodal displacements, support
// reactions), read as two cases of a series, as the program reads one run after another.
#include "FuzzInput.h"

#include "analysis/ResultReader.h"
#include "platform/Error.h"

namespace {

ResultCase caseOfTwo(int index) {
    ResultCase rc;
    rc.Series = SolverRun::Kind::BasicLoadCase;
    rc.Index = index;
    rc.CaseCount = 2;
    rc.ReportSwitch = rc.NodalSection = true;
    rc.CaseName = "Peso próprio";
    rc.MemberFile = fuzz::scratchPath("esforcos");
    rc.NodalFile = fuzz::scratchPath("desnov");
    rc.ReactionFile = fuzz::scratchPath("fort.22");
    rc.LongestBar = 5.0;
    rc.NodeCount = 4;
    return rc;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<QByteArray> files = fuzz::splitFiles(data, size, 3);
    const ResultCase first = caseOfTwo(0);
    fuzz::writeFile(first.MemberFile, files[0]);
    fuzz::writeFile(first.NodalFile, files[1]);
    fuzz::writeFile(first.ReactionFile, files[2]);

    ResultStore store;
    ProcessingReport report;
    std::optional<korv::TextFileReader> file;
    try {
        for (int index = 0; index < 2; ++index)
            ReadCaseResults(caseOfTwo(index), store, report, file);
    } catch (const korv::Error&) {
    }
    return 0;
}
