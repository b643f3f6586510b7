#pragma once

#include "InputModel.h"
#include "PieceMechanics.h"

#include <array>
#include <string>
#include <vector>

namespace quenoro {

// A global load per unit length in global components, linear along a piece.
struct PieceSpanLoad {
    double xStart = 0, xEnd = 0, yStart = 0, yEnd = 0;
};

// One straight piece between two solver nodes. Its six degrees of freedom are the global
// X, Y and rotation of both ends; a bar piece has no rotations (entries -1), a released end of a
// beam piece has a rotation of its own instead of its node's.
struct Piece {
    bool bar = false;
    int element = 0;
    std::array<int, 2> node{};
    std::array<int, 6> dof{};
    double length = 0; // undeformed
    double cosine = 1, sine = 0;
    double start = 0; // distance of its start from the start of its element
    Section section;
    PieceSpanLoad load;
    FreeStrain strain;
};

struct ElementSpan {
    int firstPiece = 0;
    int pieceCount = 0;
    double length = 0; // along its pieces
    // X, Y and rotation of its start node, then of its end node: what the element acts on
    // once its inner dofs are eliminated; -1 where it has no stiffness (a bar's rotations, a
    // released end).
    std::array<int, 6> endDof{};
};

// The structure the analyses work on: nodes, pieces and degrees of freedom, with the supports
// and the nodal loads. The file's nodes come first, then nodes that split pieces.
struct Structure {
    std::vector<std::array<double, 2>> position;
    int fileNodeCount = 0;
    int modelNodeCount = 0;
    int dofCount = 0;
    std::vector<Piece> pieces;
    std::vector<ElementSpan> elements;
    std::vector<char> held;         // per dof: restrained, or a rotation nothing resists
    std::vector<double> prescribed; // per dof: the value of a held dof
    std::vector<double> nodalLoad;  // per dof
    std::vector<std::array<bool, 3>> restrained; // per model node

    std::vector<int> innerNodeElement;   // per node beyond the model's: the element it lies in
    std::vector<int> releasedEndElement; // per dof beyond the nodes': the element it belongs to

    int nodeCount() const { return static_cast<int>(position.size()); }
    bool isReleased(int dof) const { return dof >= 3 * nodeCount(); }
    // Whether a dof belongs to one element alone: an inner node's or a released rotation.
    bool isInner(int dof) const { return dof >= 3 * modelNodeCount; }
    std::string describeDof(int dof) const; // for the reason of a failure
};

// Builds the structure of a model; every frame piece is split into `split` equal pieces.
// Throws SolverError when an element cannot be analysed.
Structure buildStructure(const InputModel& model, int split);

} // namespace quenoro
