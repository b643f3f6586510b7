#pragma once

#include "PhaseTimes.h"

#include <string>

namespace quenoro {

// One analysis in `folder`: reads "default.lib", solves it and writes "esforcos", "desnov" and
// "fort.22". Throws SolverError (or a standard exception) when there are no results, in which
// case none of the three files is left in the folder.
void runAnalysis(const std::string& folder, PhaseTimes* times = nullptr);

} // namespace quenoro
