#pragma once

#include "InputModel.h"

#include <string>
#include <string_view>

namespace quenoro {

// Reads the solver input file: its separator-delimited blocks, their counts and numbering, and
// every number in them. Throws SolverError naming the line at fault.
InputModel parseInputFile(std::string_view text);
InputModel readInputFile(const std::string& path);

} // namespace quenoro
