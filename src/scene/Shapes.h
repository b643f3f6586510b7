#pragma once

#include "scene/Affine.h"
#include "scene/Object.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <optional>

namespace korv::scene {

// A box that, unlike QRectF, stays a box when it has no width or height (a horizontal line).
struct Box {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;

    // Inline: a pick tests every object's box.
    static Box around(const QPointF& a, const QPointF& b) {
        return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                std::max(a.y(), b.y())};
    }
    void include(const QPointF& p) {
        x0 = std::min(x0, p.x());
        y0 = std::min(y0, p.y());
        x1 = std::max(x1, p.x());
        y1 = std::max(y1, p.y());
    }
    Box inflated(double d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    bool meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    Box mapped(const Affine& a) const { return around(a.map(x0, y0), a.map(x1, y1)); }
};

// Where an object draws, in its own frame, and how far its strokes reach beyond that in pixels.
// Direct layers have no bounds known in advance (unbounded).
struct ShapeBounds {
    Box box;
    float maxZ = 0.0f;
    float padPixels = 0.0f;
    bool unbounded = false;
};

// nullopt when the object draws nothing (a group, a line with fewer than two vertices).
std::optional<ShapeBounds> shapeBounds(const Object& object);

// The map from an object's own frame to its parent's frame.
inline Affine ownTransform(const Object& o) {
    return {o.scaleX(), o.scaleY(), o.x(), o.y()};
}

// Whether what the object draws meets the pixel box, its own frame mapping to pixels by
// localToPixel.
bool shapeMeets(const Object& object, const Affine& localToPixel, const Box& pixels);

// Geometry shared with the direct layers' hit testing.
bool segmentMeetsBox(QPointF a, QPointF b, const Box& box);

} // namespace korv::scene
