#pragma once

#include "PieceMechanics.h"
#include "Structure.h"

namespace quenoro {

// The relations of a piece of the structure in axes of a given direction.

Mat6 localStiffness(const Piece& piece);

// The piece's span load (scaled) in the axes of direction (cosine, sine).
PieceLoads localLoads(const Piece& piece, double cosine, double sine, double factor);

// Local nodal loads equivalent to the span load.
Vec6 spanLoads(const Piece& piece, const PieceLoads& loads);

// Local nodal loads equivalent to the free strain (scaled).
Vec6 strainLoads(const Piece& piece, double factor);

// The piece's state with the span load `loads`, before its end values and forces are known.
PieceState stateOf(const Piece& piece, const PieceLoads& loads);

// Global values of the piece's dofs from a vector over all dofs (0 where it has none).
Vec6 gather(const Piece& piece, const std::vector<double>& values);
void scatterAdd(const Piece& piece, const Vec6& entries, std::vector<double>& values);

} // namespace quenoro
