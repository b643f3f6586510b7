#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>

class QPainter;

namespace korv::scene {

// Small filled discs (node spheres) drawn from pictures made once per size and colour: a model
// shows thousands of them at one size, and copying a tiny picture costs far less than filling an
// antialiased ellipse. The disc lands on whole pixels, at most half a pixel from its centre.
class DiscSprites {
public:
    // Discs larger than this many pixels in radius are left to the painter.
    static constexpr double maxRadius = 24.0;

    void draw(QPainter& painter, const QPointF& centre, double rx, double ry, const QColor& color);

private:
    const QImage& sprite(double rx, double ry, const QColor& color);

    QHash<quint64, QImage> sprites_;
};

} // namespace korv::scene
