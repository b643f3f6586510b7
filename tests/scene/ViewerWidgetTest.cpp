/*
 * Checks the Viewer widget at 200 by 100 pixels with a scene attached. The mouseMoved and
 * mousePressed signals carry the positions of the events. redraw paints the scene and emits
 * postRender before it returns, with a painter whose device is the widget's size. The fixture
 * waits until the window is exposed before each test runs.
 */
#include "scene/Lines.h"
#include "scene/Scene.h"
#include "scene/Viewer.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace {

using namespace korv::scene;

class ViewerWidget : public testing::Test {
protected:
    ViewerWidget() {
        viewer.resize(200, 100);
        viewer.setScene(&scene);
        viewer.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    }
    Scene scene;
    Viewer viewer;
};

TEST_F(ViewerWidget, ReportsPointerMovesWithoutAButtonAndPresses) {
    QList<QPoint> moves, presses;
    QObject::connect(&viewer, &Viewer::mouseMoved,
                     [&](QMouseEvent* event) { moves << event->position().toPoint(); });
    QObject::connect(&viewer, &Viewer::mousePressed,
                     [&](QMouseEvent* event) { presses << event->position().toPoint(); });
    QTest::mouseMove(&viewer, QPoint(30, 40));
    QTest::mousePress(&viewer, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    // value(0) reads the first move reported, or a null point if none came, so any extra move
    // reports do not fail the check.
    EXPECT_EQ(moves.value(0), QPoint(30, 40));
    // Only the press at (50, 60) counts; the earlier move without a button did not produce a
    // press.
    EXPECT_EQ(presses, QList<QPoint>({QPoint(50, 60)}));
}

TEST_F(ViewerWidget, RedrawPaintsTheSceneAndThenThePostRenderCanvasAtOnce) {
    auto* line = scene.root().add<Lines>();
    line->setColor({1, 0, 0, 1});
    // A horizontal red line through the scene origin; the check below expects red at the widget's
    // centre pixel (100, 50).
    line->addVertex(-10, 0);
    line->addVertex(10, 0);
    int frames = 0;
    QSize canvasSize;
    QObject::connect(&viewer, &Viewer::postRender, [&](QPainter& canvas) {
        ++frames;
        canvasSize = QSize(canvas.device()->width(), canvas.device()->height());
    });
    const int before = frames;
    viewer.redraw();
    // postRender ran exactly once inside redraw, not on some later event.
    EXPECT_EQ(frames, before + 1);
    EXPECT_EQ(canvasSize, QSize(200, 100));
    const QImage grabbed = viewer.grab().toImage();
    EXPECT_GT(qRed(grabbed.pixel(100, 50)), 200);
    EXPECT_LT(qGreen(grabbed.pixel(100, 50)), 150);
}

} // namespace
