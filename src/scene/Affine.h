#pragma once

#include <QPointF>

namespace korv::scene {

// An axis-aligned map (x, y) -> (sx * x + ox, sy * y + oy): the only kind of frame change the
// scene tree makes (positions and scales); it also maps the world to pixels.
struct Affine {
    double sx = 1.0;
    double sy = 1.0;
    double ox = 0.0;
    double oy = 0.0;

    QPointF map(double x, double y) const { return {sx * x + ox, sy * y + oy}; }
    // This map applied after the inner one.
    Affine after(const Affine& inner) const {
        return {sx * inner.sx, sy * inner.sy, sx * inner.ox + ox, sy * inner.oy + oy};
    }
};

} // namespace korv::scene
