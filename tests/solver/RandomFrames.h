#pragma once

#include "ModelText.h"

#include <cstdint>

namespace quenoro::test {

// A plane frame drawn from `seed`, the same on every platform: a storeyed grid of frame bars
// on jittered nodes, fixed or pinned at the base with settlements, some beams hinged, some bays
// braced by bar elements, with nodal loads, global and local span loads and temperatures.
// The loads are small enough for a non-linear analysis to carry them.
TestModel randomFrame(std::uint32_t seed, bool nonlinear);

} // namespace quenoro::test
