#pragma once

#include "ModelText.h"

namespace quenoro::bench {

// A rectangular plane frame of frame elements with about `bars` bars: bays 6 wide, storeys 3
// high, fixed bases, a horizontal force at every storey and a uniform load on every beam.
test::TestModel rectangularFrame(int bars, bool nonlinear);

} // namespace quenoro::bench
