#pragma once

#include <QPen>
#include <cstdint>

namespace korv::scene {

// Gives the pen the dashes of a 16-bit stipple: bit 0 first, one bit per pixel, repeating.
void applyStipple(QPen& pen, std::uint16_t pattern);

} // namespace korv::scene
