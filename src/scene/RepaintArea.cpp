#include "scene/RepaintArea.h"

#include <algorithm>

namespace korv::scene {

namespace {

// Antialiasing reaches about a pixel past an outline, and sprites and label pictures land up to
// half a pixel from where they belong.
constexpr double edgeSpill = 2.0;
// Past this many rectangles, testing each costs more than drawing a little too much.
constexpr int maxBoxes = 16;

Box boxOf(const QRect& r) {
    return {double(r.left()), double(r.top()), double(r.left() + r.width()),
            double(r.top() + r.height())};
}

} // namespace

RepaintArea::RepaintArea(const QRegion& region) : bounds_(boxOf(region.boundingRect())) {
    if (region.rectCount() > maxBoxes) {
        boxes_.push_back(bounds_);
        return;
    }
    for (const QRect& rect : region)
        boxes_.push_back(boxOf(rect));
}

bool RepaintArea::mayTouch(const Box& shape) const {
    const Box reach = shape.inflated(edgeSpill);
    if (!reach.meets(bounds_))
        return false;
    return std::any_of(boxes_.begin(), boxes_.end(),
                       [&reach](const Box& box) { return reach.meets(box); });
}

} // namespace korv::scene
