/*
 * Adapts the structure's pieces to the element relations. It picks bar or beam formulas by the
 * piece's bar flag, turns its span load into the piece's axes, and scales loads and free strains
 * by a factor. It moves values between a piece's six dofs and vectors over all dofs; a negative
 * dof number marks one the piece lacks, read as 0 and skipped when adding.
 */
#include "PieceRelations.h"

namespace quenoro {

Mat6 localStiffness(const Piece& piece) {
    return piece.bar ? barStiffness(piece.length, piece.section)
                     : beamStiffness(piece.length, piece.section);
}

PieceLoads localLoads(const Piece& piece, double c, double s, double factor) {
    const PieceSpanLoad& q = piece.load;
    // Rotation into the axes: with cosine 1 and sine 0 the first two values are the y loads at
    // start and end, and the last two are the x loads.
    return PieceLoads{factor * (-s * q.xStart + c * q.yStart), factor * (-s * q.xEnd + c * q.yEnd),
                      factor * (c * q.xStart + s * q.yStart), factor * (c * q.xEnd + s * q.yEnd)};
}

Vec6 spanLoads(const Piece& piece, const PieceLoads& loads) {
    return piece.bar ? barSpanLoads(piece.length, loads) : beamSpanLoads(piece.length, loads);
}

Vec6 strainLoads(const Piece& piece, double factor) {
    const FreeStrain strain{factor * piece.strain.axial, factor * piece.strain.curvature};
    return freeStrainLoads(piece.section, strain, !piece.bar);
}

PieceState stateOf(const Piece& piece, const PieceLoads& loads) {
    PieceState state;
    state.length = piece.length;
    state.section = piece.section;
    state.loads = loads;
    state.strain = piece.strain;
    state.bar = piece.bar;
    return state;
}

Vec6 gather(const Piece& piece, const std::vector<double>& values) {
    Vec6 v;
    for (int i = 0; i < 6; ++i)
        v(i) = piece.dof[i] >= 0 ? values[piece.dof[i]] : 0.0;
    return v;
}

void scatterAdd(const Piece& piece, const Vec6& entries, std::vector<double>& values) {
    for (int i = 0; i < 6; ++i)
        if (piece.dof[i] >= 0)
            values[piece.dof[i]] += entries(i);
}

} // namespace quenoro
