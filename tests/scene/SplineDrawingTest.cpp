// A spline seen from afar is drawn from the few points its pieces join whenever the bounds of its
// length settle the drawing; otherwise from its whole path. Either way the picture is the one its
// path gives, which a straight line through the same points draws.
#include "scene/Lines.h"
#include "scene/Renderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <vector>

namespace {

using namespace korv::scene;

// Draws onto a 160 by 120 white picture with antialiasing, clipped to the whole picture, so that
// any pixel difference between two drawings fails the comparison.
QImage drawn(const Lines& lines, const Affine& toPixel) {
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    Renderer(painter, toPixel, image.size(), QRegion(image.rect())).draw(lines);
    return image;
}

TEST(SplineDrawing, AtEveryZoomASplineLooksAsItsPathDrawnStraight) {
    const struct {
        const char* name;
        std::vector<QVector3D> vertices;
    } cases[] = {
        {"a moment diagram",
         {{0, 0, 0},
          {0.6f, 0.54f, 0},
          {1.2f, 0.96f, 0},
          {1.8f, 1.26f, 0},
          {2.4f, 1.44f, 0},
          {3, 1.5f, 0},
          {3.6f, 1.44f, 0},
          {4.2f, 1.26f, 0},
          {4.8f, 0.96f, 0},
          {5.4f, 0.54f, 0},
          {6, 0, 0}}},
        {"a spike", {{0, 0, 0}, {1, 0, 0}, {2, 5, 0}, {3, 0, 0}, {4, 0, 0}}},
        {"a zigzag", {{0, 0, 0}, {1, 3, 0}, {2, -3, 0}, {3, 3, 0}, {4, -3, 0}, {5, 0, 0}}},
        {"a column far from the origin, barely bent",
         {{1500, 0, 0.01f}, {1500.002f, 1, 0.01f}, {1500.003f, 2, 0.01f}, {1500, 3, 0.01f}}},
    };
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    for (const auto& c : cases) {
        // Each case runs both without and with per-vertex colours, alternating red and blue by
        // vertex index.
        for (const bool vertexColours : {false, true}) {
            Lines spline;
            spline.setSplineMode(SplineMode::CubicSpline);
            spline.setWidth(2);
            spline.setUseVertexColors(vertexColours);
            for (std::size_t i = 0; i < c.vertices.size(); ++i)
                spline.addVertex(c.vertices[i], i % 2 ? blue : red);
            Lines straight;
            straight.setWidth(2);
            straight.setUseVertexColors(vertexColours);
            // The straight line is built from the spline's own computed path and path colours, so
            // both lines should yield identical pixels.
            const std::vector<QVector3D> path = spline.path();
            for (std::size_t i = 0; i < path.size(); ++i)
                straight.addVertex(path[i], spline.pathColor(int(i)));
            // The middle path point maps to pixel (80, 60), the picture's centre; the negative y
            // scale flips the y axis.
            const QPointF centre = path[path.size() / 2].toPointF();
            // Scale grows 3% per step from 0.01 to just under 50, which gives 289 zoom levels from
            // far away to close up.
            for (double scale = 0.01; scale < 50; scale *= 1.03) {
                const Affine toPixel{scale, -scale, 80 - centre.x() * scale,
                                     60 + centre.y() * scale};
                ASSERT_EQ(drawn(spline, toPixel), drawn(straight, toPixel))
                    << c.name << (vertexColours ? ", vertex colours" : "") << ", scale " << scale;
            }
        }
    }
}

} // namespace
