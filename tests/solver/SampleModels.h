#pragma once

#include "ModelText.h"

namespace quenoro::test {

// A cantilever 4 long, clamped at node 1, with a downward force of 10 at its tip.
TestModel cantilever();

// Two bar elements from (0, 0) and (8, 0) to the apex (4, 1), EA = 500, pinned at the base,
// with a downward force at the apex (limit load about 2.83).
TestModel shallowTruss(double downwardLoad, bool nonlinear);

} // namespace quenoro::test
