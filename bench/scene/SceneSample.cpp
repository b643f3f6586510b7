// Draws a small scene with every kind of object under the offscreen platform and saves the
// snapshot, so that the drawing can be looked at: scene_sample <picture.png>
#include "scene/DirectLayer.h"
#include "scene/Disk.h"
#include "scene/Lines.h"
#include "scene/Plane.h"
#include "scene/Scene.h"
#include "scene/Sphere.h"
#include "scene/Viewer.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

using namespace korv::scene;

namespace {

// Paints the plane's texture and saves it as a BMP in the temporary folder, returning its path.
// The slanted strokes and the word TOP show whether the plane turns the picture correctly. The
// painter is ended before the save so that every stroke is in the saved picture.
QString writeTexture(const QTemporaryDir& dir) {
    QImage picture(64, 24, QImage::Format_RGB32);
    picture.fill(QColor(255, 230, 120));
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::darkRed, 2));
    // Five strokes, at x = 4, 16, 28, 40 and 52, each from (x, 20) up to (x + 6, 4).
    for (int x = 4; x < 64; x += 12)
        painter.drawLine(x, 20, x + 6, 4); // arrows leaning right show which way is up
    painter.drawText(QRect(0, 0, 64, 24), Qt::AlignCenter, "TOP");
    painter.end();
    const QString path = dir.filePath("texture.bmp");
    picture.save(path);
    return path;
}

// Adds a Lines child to the parent with one vertex per point and returns it, so that a caller can
// go on to set a spline mode or a stipple.
Lines* polyline(Object& parent, std::initializer_list<QPointF> points, const Color& color,
                float width) {
    auto* lines = parent.add<Lines>();
    lines->setColor(color);
    lines->setWidth(width);
    for (const QPointF& p : points)
        lines->addVertex(float(p.x()), float(p.y()));
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The usage check comes after QApplication is built, which the viewer needs anyway.
    if (argc < 2) {
        std::fprintf(stderr, "usage: scene_sample <picture.png>\n");
        return 2;
    }
    QTemporaryDir dir;
    Scene scene;
    Viewer viewer;
    viewer.resize(640, 400); // 0.15625 units per pixel at scale 1
    viewer.setScene(&scene);
    auto* pan = scene.root().add<Group>();
    // Everything added under this group is drawn 5 units to the left, while objects added to the
    // root are not moved.
    pan->setPosition(-5, 0, 0);

    // Repeating the first point closes the triangle.
    polyline(*pan, {{-40, -20}, {-10, -20}, {-10, 10}, {-40, -20}}, {0.4f, 0.4f, 0.4f, 1}, 1);
    polyline(*pan, {{-40, 20}, {-10, 20}}, {1, 0, 0, 1}, 3);
    // The spline over its own control polygon.
    const std::initializer_list<QPointF> arc = {{0, 1.75f * 4},
                                                {1.125f * 4, 1.4f * 4},
                                                {1.75f * 4, 0},
                                                {1.125f * 4, -1.4f * 4},
                                                {0, -1.75f * 4}};
    // The same five points, (0, 7), (4.5, 5.6), (7, 0), (4.5, -5.6) and (0, -7), drawn as a black
    // spline here and as plain light blue lines on the next line.
    polyline(*pan, arc, {0, 0, 0, 1}, 1)->setSplineMode(SplineMode::CubicSpline);
    polyline(*pan, arc, {0.7f, 0.7f, 1, 1}, 1);

    auto* sphere = pan->add<Sphere>();
    sphere->setRadius(2);
    sphere->setDiffuse({0, 0, 0, 1});
    // A disk given two radii, 2.5 and 4, placed at (15, 12).
    auto* ring = pan->add<Disk>();
    ring->setPosition(15, 12, 0);
    ring->setRadii(2.5f, 4);
    ring->setDiffuse({0.1f, 0.5f, 0.1f, 1});

    auto* plane = pan->add<Plane>();
    plane->setPosition(30, -8, 0);
    plane->setSize(16, 6);
    plane->setRollAngle(30);
    // The folder from writeTexture lives until main returns, so the file still exists when it is
    // loaded.
    plane->loadTexture(writeTexture(dir));

    // Five vertices from x = -40 to 0, alternating between y = -26 and -23, each taking its colour
    // from the ramp because vertex colours are enabled.
    auto* colours = pan->add<Lines>();
    colours->setWidth(4);
    colours->setSplineMode(SplineMode::CubicSpline);
    colours->setUseVertexColors(true);
    const Color ramp[] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 0}};
    for (int i = 0; i < 5; ++i)
        colours->addVertex({float(-40 + 10 * i), float(-26 + (i % 2) * 3), 0.01f}, ramp[i]);

    // Added to the root rather than the pan group, so the outline keeps its place.
    auto* outline =
        polyline(scene.root(), {{10, 10}, {40, 10}, {40, 25}, {10, 25}, {10, 10}}, {1, 0, 0, 1}, 1);
    outline->setStipple(0xCCCC);

    auto* axes = pan->add<DirectLayer>();
    // Draws in scene units under the pan group: two 12-unit axes labelled at 14, and nine points
    // along y = -30.
    axes->setRender([](DirectCanvas& canvas) {
        canvas.setLineWidth(1.25f);
        canvas.setColor({1, 0, 0, 1});
        canvas.drawLine({0, 0, 0}, {12, 0, 0});
        canvas.drawText({14, 0, 0}, "X");
        canvas.setColor({0, 0.6f, 0, 1});
        canvas.drawLine({0, 0, 0}, {0, 12, 0});
        canvas.drawText({0, 14, 0}, "Y");
        canvas.setColor({0, 0, 0, 1});
        canvas.setPointSize(2);
        for (int x = -40; x <= 40; x += 10)
            canvas.drawPoint({float(x), -30, 0});
        canvas.drawText({-40, -30, 0}, "    1", QPointF(2, 6));
    });
    // Draws after the scene in widget pixels: a 20 x 20 green box at (500, 300) with a cross
    // through (510, 310).
    QObject::connect(&viewer, &Viewer::postRender, [](QPainter& canvas) {
        canvas.setPen(QColor(0, 0xDD, 0));
        canvas.drawRect(500, 300, 20, 20);
        canvas.drawLine(500, 310, 520, 310);
        canvas.drawLine(510, 300, 510, 320);
    });

    const QImage image = viewer.snapshot();
    // A missing argument returns 2 and a failed save returns 1.
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
