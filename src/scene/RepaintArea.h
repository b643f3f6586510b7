#pragma once

#include "scene/Shapes.h"

#include <QRegion>
#include <vector>

namespace korv::scene {

// The pixels a frame repaints: the rectangles of a paint event's region, or only their bounding
// rectangle when the region is too ragged to be worth testing piece by piece. Drawing that cannot
// reach them is left out, which makes the small repaints of a pointer move cheap.
class RepaintArea {
public:
    explicit RepaintArea(const QRegion& region);

    // Whether a shape whose exact outline lies in the pixel box may change a pixel of the area,
    // allowing for antialiased edges and for shapes drawn snapped to whole pixels.
    bool mayTouch(const Box& shape) const;

private:
    Box bounds_;
    std::vector<Box> boxes_;
};

} // namespace korv::scene
