/*
 * Keeps the placed label boxes in a grid of cells over the viewport, each cell listing every
 * placed box that meets it, so a new box is checked only against boxes in the cells it spans. A
 * box is recorded only after all of its cells show no overlap, so a refused box leaves the grid as
 * it was.
 */
#include "scene/LabelRoom.h"

#include <algorithm>
#include <cmath>

namespace korv::scene {

namespace {

// About the size of a short number label, so that a box meets a few cells only.
constexpr double cellWidth = 32.0;
constexpr double cellHeight = 16.0;

bool overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

} // namespace

// At least one column and one row even for an empty viewport; a 100 by 40 viewport gets 4 columns
// and 3 rows.
LabelRoom::LabelRoom(const Box& viewport)
    : viewport_(viewport),
      columns_(std::max(1, int(std::ceil((viewport.x1 - viewport.x0) / cellWidth)))),
      rows_(std::max(1, int(std::ceil((viewport.y1 - viewport.y0) / cellHeight)))),
      cells_(std::size_t(columns_) * std::size_t(rows_)) {}

LabelRoom::CellRange LabelRoom::cellsOf(const Box& box) const {
    const auto cell = [](double at, double origin, double size, int count) {
        // Clamped, so a box reaching past the viewport counts in the border cells.
        return std::clamp(int(std::floor((at - origin) / size)), 0, count - 1);
    };
    return {cell(box.x0, viewport_.x0, cellWidth, columns_),
            cell(box.x1, viewport_.x0, cellWidth, columns_),
            cell(box.y0, viewport_.y0, cellHeight, rows_),
            cell(box.y1, viewport_.y0, cellHeight, rows_)};
}

bool LabelRoom::place(const Box& box) {
    if (!box.meets(viewport_))
        return false;
    const CellRange range = cellsOf(box);
    for (int row = range.row0; row <= range.row1; ++row)
        for (int column = range.column0; column <= range.column1; ++column)
            for (const Box& placed : cells_[std::size_t(row * columns_ + column)])
                if (overlap(box, placed))
                    return false;
    for (int row = range.row0; row <= range.row1; ++row)
        for (int column = range.column0; column <= range.column1; ++column)
            cells_[std::size_t(row * columns_ + column)].push_back(box);
    return true;
}

} // namespace korv::scene
