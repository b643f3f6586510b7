#include "Run.h"

#include "BarResults.h"
#include "InputFile.h"
#include "LinearAnalysis.h"
#include "NonlinearAnalysis.h"
#include "ResultFiles.h"
#include "Structure.h"

namespace quenoro {

namespace {

// A non-linear analysis splits each piece of a frame element further, so that its corotated
// pieces follow large rotations closely; with five pieces per element this puts a node at
// every point at which the results are reported.
constexpr int nonlinearSplit = segmentsPerBar / 5;

} // namespace

void runAnalysis(const std::string& folder, PhaseTimes* times) {
    removeResultFiles(folder);
    // The input model goes once the structure is built: a large run needs the memory.
    bool nonlinear = false;
    double tolerance = 0;
    Structure structure;
    {
        PhaseTimer timer(phase(times, &PhaseTimes::parse));
        const InputModel model =
            readInputFile(folder.empty() ? "default.lib" : folder + "/default.lib");
        nonlinear = model.nonlinear;
        tolerance = model.tolerance;
        structure = buildStructure(model, nonlinear ? nonlinearSplit : 1);
    }
    ResultCollector results(structure);
    const Solution solution = nonlinear ? solveNonlinear(structure, tolerance, results, times)
                                        : solveLinear(structure, results, times);
    ResultTables tables;
    {
        PhaseTimer timer(phase(times, &PhaseTimes::recovery));
        tables = results.finish(solution);
    }
    PhaseTimer timer(phase(times, &PhaseTimes::write));
    writeResultFiles(folder, tables);
}

} // namespace quenoro
