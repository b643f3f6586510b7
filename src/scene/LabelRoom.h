#pragma once

#include "scene/Shapes.h"

#include <vector>

namespace korv::scene {

// Where the texts of one direct layer have gone in one frame. A text whose box would overlap a
// text placed before it is not placed: at a zoom where a layer's labels crowd each other, fewer of
// them are drawn, and where none overlap, all of them are. The decision depends on the texts
// before it only, never on the part of the frame that is repainted, so a partial repaint keeps
// the same texts as the whole frame.
class LabelRoom {
public:
    explicit LabelRoom(const Box& viewport);

    // Places the box (pixels) unless it overlaps a box placed before or misses the viewport;
    // whether it was placed. Boxes that only touch do not overlap.
    bool place(const Box& box);

private:
    struct CellRange {
        int column0, column1, row0, row1;
    };
    CellRange cellsOf(const Box& box) const;

    Box viewport_;
    int columns_;
    int rows_;
    std::vector<std::vector<Box>> cells_;
};

} // namespace korv::scene
