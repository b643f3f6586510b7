#pragma once

#include "BarResults.h"

#include <string>

namespace quenoro {

// The three result files of a run. They appear together at the end: each is written under a
// temporary name first, so that a failure leaves none of them.
void writeResultFiles(const std::string& folder, const ResultTables& tables);

// Removes result files left in the folder by an earlier run.
void removeResultFiles(const std::string& folder);

} // namespace quenoro
