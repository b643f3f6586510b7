#pragma once

#include <QPointF>
#include <QRectF>
#include <algorithm>

namespace korv::scene {

// An axis-aligned map (x, y) -> (sx * x + ox, sy * y + oy): the only kind of frame change the
// scene tree makes (positions and scales); it also maps the world to pixels.
struct Affine {
    double sx = 1.0;
    double sy = 1.0;
    double ox = 0.0;
    double oy = 0.0;

    QPointF map(double x, double y) const { return {sx * x + ox, sy * y + oy}; }
    QRectF mapRect(double x0, double y0, double x1, double y1) const {
        const QPointF a = map(x0, y0);
        const QPointF b = map(x1, y1);
        return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                      QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    }
    // This map applied after the inner one.
    Affine after(const Affine& inner) const {
        return {sx * inner.sx, sy * inner.sy, sx * inner.ox + ox, sy * inner.oy + oy};
    }
};

} // namespace korv::scene
