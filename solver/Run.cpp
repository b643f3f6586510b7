#include "Run.h"

#include "BarResults.h"
#include "InputFile.h"
#include "LinearAnalysis.h"
#include "NonlinearAnalysis.h"
#include "ResultFiles.h"
#include "Structure.h"

#include <algorithm>

namespace quenoro {

namespace {

// A non-linear analysis splits each piece of a frame element further, so that the corotated
// pieces of a model of few bars follow large rotations closely: with five pieces per element
// this puts a node at every point at which the results are reported. A model of many bars is
// finely divided already. Split further, each of its bars would be eliminated from a longer
// chain of pieces, whose rounding blunts the tangent that Newton-Raphson steps with: a thousand
// bars cut into twenty pieces each took ten times as long as in five. Its pieces are kept to
// about this many.
constexpr int nonlinearPieces = 5000;

int nonlinearSplit(const InputModel& model) {
    const int framePieces = 5 * static_cast<int>(std::max<std::size_t>(model.elements.size(), 1));
    return std::clamp(nonlinearPieces / framePieces, 1, segmentsPerBar / 5);
}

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
        structure = buildStructure(model, nonlinear ? nonlinearSplit(model) : 1);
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
