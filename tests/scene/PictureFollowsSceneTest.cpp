// The viewer shows every change of its scene, its camera and its background by itself, once the
// event that made it has been handled; no one asks it to repaint.
#include "scene/Disk.h"
#include "scene/Group.h"
#include "scene/Lines.h"
#include "scene/Scene.h"
#include "scene/Sphere.h"
#include "scene/Viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace korv::scene;

// The regions of the paint events a widget gets.
class PaintLog : public QObject {
public:
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// 300 x 200 pixels at scale 1: 1/3 unit per pixel, the world origin at pixel (150, 100). A line,
// a sphere and a disk are kept; a rubber band drawn after them changes with the pointer, and a
// pick outline that is hidden would too.
class PictureFollowsScene : public testing::Test {
protected:
    PictureFollowsScene() {
        viewer.resize(300, 200);
        viewer.setScene(&scene);
        content = scene.root().add<Group>();
        line = content->add<Lines>();
        line->setColor({0.2f, 0.3f, 0.4f, 1});
        line->addVertex(-40, -20);
        line->addVertex(30, 25, 0);
        line->addVertex(40, -25, 0);
        sphere = content->add<Sphere>();
        sphere->setRadius(4);
        sphere->setDiffuse({0, 0.5f, 0, 1});
        sphere->setPosition(-20, 15, 0);
        disk = content->add<Disk>();
        disk->setRadii(1, 5);
        disk->setDiffuse({0, 0, 1, 1});
        disk->setPosition(20, -10, 0);
        band = scene.root().add<Lines>();
        band->setColor({1, 0, 0, 1});
        band->addVertex(-10, 5);
        band->addVertex(-5, 2);
        outline = scene.root().add<Lines>();
        outline->addVertex(0, 0);
        outline->addVertex(0, 0);
        outline->setVisible(false);
        scene.setChangingFrom(band);
        viewer.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        QApplication::processEvents();
        viewer.installEventFilter(&paints);
    }

    // What the window shows once the events already queued, and those they queue in turn, have
    // been handled.
    QImage shown() {
        QApplication::processEvents();
        QApplication::processEvents();
        return viewer.screen()
            ->grabWindow(viewer.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QRegion painted() const {
        QRegion all;
        for (const QRegion& region : paints.regions)
            all += region;
        return all;
    }

    Scene scene;
    Viewer viewer;
    Group* content = nullptr;
    Lines* line = nullptr;
    Sphere* sphere = nullptr;
    Disk* disk = nullptr;
    Lines* band = nullptr;
    Lines* outline = nullptr;
    PaintLog paints;
};

// Each change in turn, on what the ones before left.
TEST_F(PictureFollowsScene, EveryChangeOfWhatIsDrawnIsShownByItself) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a vertex moved", [this] { line->setVertex(1, QVector3D(30, 35, 0)); }},
        {"a vertex added", [this] { line->addVertex(10, -30); }},
        {"a line's colour",
         [this] {
             line->setColor({0.9f, 0.5f, 0, 1});
         }},
        {"a line's width", [this] { line->setWidth(5); }},
        {"a line's stipple", [this] { line->setStipple(0xF0F0); }},
        {"a line in its vertices' colours",
         [this] {
             line->setVertices({{-40, -20, 0}, {30, 35, 0}}, {{1, 0, 0, 1}, {0, 0, 1, 1}});
             line->setUseVertexColors(true);
         }},
        {"a sphere's colour",
         [this] {
             sphere->setDiffuse({0.8f, 0.1f, 0.6f, 1});
         }},
        {"a sphere's radius", [this] { sphere->setRadius(7); }},
        {"a disk's colour",
         [this] {
             disk->setDiffuse({0.5f, 0.5f, 0, 1});
         }},
        {"a disk moved", [this] { disk->setPosition(25, 0, 0); }},
        {"a disk left out below a scale", [this] { disk->setLeastScale(2); }},
        {"the camera's scale", [this] { viewer.setSceneScale(1.5f); }},
        {"a sphere hidden", [this] { sphere->setVisible(false); }},
        {"a child added", [this] { content->add<Sphere>()->setPosition(-5, -15, 0); }},
        {"a child deleted", [this] { delete line; }},
        {"the background", [this] { viewer.setBackgroundColor(Qt::darkGray); }},
    };
    for (const Change& change : changes) {
        const QImage before = shown();
        change.make();
        const QImage after = shown();
        EXPECT_NE(after, before) << change.what;
        EXPECT_EQ(after, viewer.snapshot()) << change.what;
    }
}

// Changes made one after another while an event is handled are shown by one repaint.
TEST_F(PictureFollowsScene, ManyChangesInOneTurnAreShownByOneRepaint) {
    for (int i = 0; i < 1000; ++i) {
        sphere->setPosition(float(i % 40 - 20), 15, 0);
        line->setColor({float(i % 10) / 10, 0.3f, 0.4f, 1});
    }
    const QImage after = shown();
    EXPECT_EQ(paints.regions.size(), 1);
    EXPECT_EQ(after, viewer.snapshot());
}

// A rubber band that follows the pointer is repainted where it was and where it went, not the
// whole picture; a hidden outline that follows the pointer too repaints nothing.
TEST_F(PictureFollowsScene, TheChangingObjectsRepaintOnlyWhereTheyWereAndAre) {
    const QPoint farFromTheBand(290, 190);
    const QImage before = shown();
    paints.regions.clear();
    band->setVertex(1, QVector3D(-20, 10, 0));
    const QImage after = shown();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, viewer.snapshot());
    ASSERT_FALSE(paints.regions.isEmpty());
    EXPECT_FALSE(painted().contains(farFromTheBand));

    paints.regions.clear();
    outline->setVertex(1, QVector3D(30, 30, 0));
    shown();
    EXPECT_TRUE(paints.regions.isEmpty());
}

// A zoom moves the band's pixels with the whole picture: its next move erases it where the zoom
// put it.
TEST_F(PictureFollowsScene, TheChangingObjectsAreFollowedAcrossAZoom) {
    viewer.setSceneScale(2);
    shown();
    band->setVertex(0, QVector3D(10, -5, 0));
    band->setVertex(1, QVector3D(20, -10, 0));
    EXPECT_EQ(shown(), viewer.snapshot());
}

// A scene that goes before its viewer leaves it showing the bare background.
TEST(PictureFollowsSceneEnd, AViewerOutlivesItsScene) {
    Viewer viewer;
    viewer.resize(100, 80);
    viewer.setBackgroundColor(Qt::white);
    {
        auto scene = std::make_unique<Scene>();
        viewer.setScene(scene.get());
        scene->root().add<Sphere>()->setRadius(20);
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        viewer.repaint();
    }
    EXPECT_EQ(viewer.scene(), nullptr);
    const QImage after = viewer.snapshot();
    EXPECT_EQ(after.pixel(50, 40), qRgb(255, 255, 255));
}

} // namespace
