/*
 * Draws filled, antialiased ellipses by stamping cached images. Each pair of radii and colour is
 * painted once into a transparent image and kept in sprites_, then drawn centred on the point. The
 * cache is emptied once it holds more than 256 images.
 */
#include "scene/DiscSprites.h"

#include <QPainter>
#include <cmath>

namespace korv::scene {

namespace {

// Radii are told apart to an eighth of a pixel.
quint64 keyOf(double rx, double ry, const QColor& color) {
    // Each radius is rounded to eighths and kept in 16 bits (2.5 gives 20). The colour adds its
    // RGB in the low 24 bits, and alpha is not part of the key.
    const auto eighths = [](double r) { return quint64(std::lround(r * 8)) & 0xFFFFu; };
    return (eighths(rx) << 48) | (eighths(ry) << 32) | quint64(color.rgb() & 0xFFFFFFu);
}

} // namespace

void DiscSprites::draw(QPainter& painter, const QPointF& centre, double rx, double ry,
                       const QColor& color) {
    const QImage& image = sprite(rx, ry, color);
    // Subtracting half the image size, rounded, puts the image centre on the point to the nearest
    // pixel.
    const QPoint topLeft(int(std::lround(centre.x() - image.width() / 2.0)),
                         int(std::lround(centre.y() - image.height() / 2.0)));
    painter.drawImage(topLeft, image);
}

const QImage& DiscSprites::sprite(double rx, double ry, const QColor& color) {
    const quint64 key = keyOf(rx, ry, color);
    auto it = sprites_.find(key);
    if (it != sprites_.end())
        return *it;
    if (sprites_.size() > 256)
        sprites_.clear();
    // For rx 2.5: ceil gives 3, so the width is 8. That leaves at least a pixel around the ellipse
    // for its antialiased edge.
    const int width = 2 * int(std::ceil(rx)) + 2;
    const int height = 2 * int(std::ceil(ry)) + 2;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QPointF(width / 2.0, height / 2.0), rx, ry);
    painter.end();
    return *sprites_.insert(key, image);
}

} // namespace korv::scene
