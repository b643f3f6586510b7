/*
 * Tests `Viewer::pick` on a 400 x 300 viewer. Each test builds objects under the scene root
 * through the fixture's helpers, then picks a small square or a rectangle of pixels and compares
 * the names of the hits in the order returned. `pixel` turns world coordinates into pixels,
 * `hover` picks a 2 x 2 square about one pixel, and `names` keeps the order of the pick list, so
 * each expectation also checks the rule that orders hits: higher Z first, then the later drawn
 * first.
 */
#include "scene/DirectLayer.h"
#include "scene/Disk.h"
#include "scene/Group.h"
#include "scene/Lines.h"
#include "scene/Plane.h"
#include "scene/Scene.h"
#include "scene/Sphere.h"
#include "scene/Viewer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace korv::scene;

// 400 x 300 pixels at scale 1: 0.25 units per pixel, the world origin at pixel (200, 150).
class Picking : public testing::Test {
protected:
    Picking() {
        viewer.resize(400, 300);
        viewer.setScene(&scene);
    }

    static QPoint pixel(double x, double y) {
        // World x runs right and world y up at 4 pixels per unit, so y is subtracted from row 150;
        // pixel(10, 0) is (240, 150) and pixel(0, 10) is (200, 110).
        return QPoint(int(std::lround(200 + x * 4)), int(std::lround(150 - y * 4)));
    }
    // The names of the hits of a 2 x 2 pixel square about a pixel, nearest first.
    QStringList hover(const QPoint& at) const {
        return names(viewer.pick(at - QPoint(1, 1), at + QPoint(1, 1)));
    }
    static QStringList names(const PickList& list) {
        QStringList result;
        for (int i = 0; i < list.count(); ++i)
            result << list.hit(i)->name();
        return result;
    }
    template <class T> T* make(const QString& name, Object* parent = nullptr) {
        // A null parent means the scene root; the name is set because every expectation compares
        // hits by name.
        auto* object = (parent ? parent : &scene.root())->add<T>();
        object->setName(name);
        return object;
    }
    // A straight two-point line with only x and y given.
    Lines* segment(const QString& name, QPointF from, QPointF to, Object* parent = nullptr) {
        auto* lines = make<Lines>(name, parent);
        lines->addVertex(float(from.x()), float(from.y()));
        lines->addVertex(float(to.x()), float(to.y()));
        return lines;
    }

    Scene scene;
    Viewer viewer;
};

TEST_F(Picking, NearestFirstHigherZThenLaterDrawn) {
    make<Sphere>("sphere")->setRadius(1);
    auto* front = segment("front", {-5, 0}, {5, 0});
    // Raised by 0.01 so it lies above the sphere and the bar, which are both at Z 0.
    front->setZ(0.01f);
    auto* layer = make<Group>("layer");
    segment("bar", {0, -5}, {0, 5}, layer);
    // The front line comes first by its Z although it is drawn before the bar, which is drawn
    // after the sphere at the same Z.
    scene.root().moveChild(1, 0);
    // The square about the origin touches all three: the sphere of radius 1 (4 pixels), the
    // horizontal front and the vertical bar.
    EXPECT_EQ(hover(pixel(0, 0)), QStringList({"front", "bar", "sphere"}));
}

TEST_F(Picking, ZOfALineIsThatOfItsNearestVertexAndOfItsFrames) {
    segment("low", {-5, 0}, {5, 0});
    auto* raised = make<Group>("raised");
    // The group's Z of 0.5 lifts its child line, whose own vertices are at Z 0.
    raised->setZ(0.5f);
    segment("inRaised", {-5, 0}, {5, 0}, raised);
    auto* high = make<Lines>("high", nullptr);
    high->addVertex(-5, 0, 0);
    // At the picked point x = 0 this line is midway, at Z 0.5, level with inRaised, yet it comes
    // first because its Z is that of its nearest vertex, 1.
    high->addVertex(5, 0, 1);
    EXPECT_EQ(hover(pixel(0, 0)), QStringList({"high", "inRaised", "low"}));
}

TEST_F(Picking, HiddenObjectsAndChildrenOfHiddenGroupsAreNeverHit) {
    auto* group = make<Group>("group");
    make<Sphere>("inGroup", group);
    make<Sphere>("hidden")->setVisible(false);
    make<Sphere>("shown");
    group->setVisible(false);
    EXPECT_EQ(hover(pixel(0, 0)), QStringList({"shown"}));
    group->setVisible(true);
    // Both lie at Z 0; shown is added after the group, so it is drawn later and comes first.
    EXPECT_EQ(hover(pixel(0, 0)), QStringList({"shown", "inGroup"}));
}

TEST_F(Picking, CornersInAnyOrderPickTheSame) {
    make<Sphere>("a")->setPosition(-10, 5, 0);
    segment("b", {0, 0}, {3, 3});
    make<Sphere>("c")->setPosition(10, -5, 0);
    make<Sphere>("outside")->setPosition(30, 0, 0);
    // These are (152, 118) and (248, 182), covering world x from -12 to 12 and y from -8 to 8; the
    // sphere at x 30 (pixel 320) lies outside.
    const QPoint topLeft = pixel(-12, 8), bottomRight = pixel(12, -8);
    // All three lie at Z 0, so the last added, c, comes first.
    const QStringList expected{"c", "b", "a"};
    EXPECT_EQ(names(viewer.pick(topLeft, bottomRight)), expected);
    EXPECT_EQ(names(viewer.pick(bottomRight, topLeft)), expected);
    // The other diagonal, given bottom-left then top-right.
    EXPECT_EQ(names(viewer.pick(QPoint(topLeft.x(), bottomRight.y()),
                                QPoint(bottomRight.x(), topLeft.y()))),
              expected);
}

TEST_F(Picking, ATwoPixelSquareHitsALineWithinOnePixelAndMissesOneThreePixelsAway) {
    struct Case {
        double offsetPixels;
        bool hit;
    };
    for (const Case c :
         {Case{0, true}, Case{1, true}, Case{-1, true}, Case{3, false}, Case{-3, false}}) {
        // Offsets are in pixels at 4 pixels per unit, so 3 pixels is 0.75 units, beyond the one
        // pixel the hover square reaches past the hovered pixel.
        const double d = c.offsetPixels / 4; // in world units
        Lines* across = segment("across", {-20, d}, {20, d});
        Lines* upright = segment("upright", {d, -20}, {d, 20});
        // A spline line is given the same expectations as the straight one.
        across->setSplineMode(SplineMode::CubicSpline);
        // pixel(10, 0) is 40 pixels from the upright line, so only the across line is in question
        // here, and the reverse holds for pixel(0, 10).
        EXPECT_EQ(hover(pixel(10, 0)).contains("across"), c.hit) << c.offsetPixels;
        EXPECT_EQ(hover(pixel(0, 10)).contains("upright"), c.hit) << c.offsetPixels;
        // Deleted each round, so a case never sees the lines of the one before.
        delete across;
        delete upright;
    }
}

TEST_F(Picking, ASphereIsHitByItsDrawnRadius) {
    auto* sphere = make<Sphere>("sphere");
    sphere->setPosition(5, 5, 0);
    sphere->setRadius(2.5f); // 10 pixels
    const QPoint centre = pixel(5, 5);
    struct Case {
        QPoint offset;
        bool hit;
    };
    // (7, 7) is about 9.9 pixels from the centre and hits; (9, 9) is about 12.7 and (12, 0) is 12,
    // both past 10 plus the one pixel of the square; (0, -10) lies on the radius itself.
    for (const Case c : {Case{{9, 0}, true}, Case{{0, -10}, true}, Case{{7, 7}, true},
                         Case{{12, 0}, false}, Case{{0, 12}, false}, Case{{9, 9}, false}})
        EXPECT_EQ(hover(centre + c.offset).size(), c.hit ? 1 : 0)
            << c.offset.x() << "," << c.offset.y();
}

TEST_F(Picking, ARingIsHitOnItsBandAndNotInItsHole) {
    auto* disk = make<Disk>("ring");
    disk->setRadii(2.5f, 5.0f); // 10 and 20 pixels
    // The centre lies in the hole, which runs 10 pixels out.
    EXPECT_TRUE(hover(pixel(0, 0)).isEmpty());
    // 15 pixels out lies inside the band from 10 to 20 pixels.
    EXPECT_EQ(hover(pixel(0, 0) + QPoint(15, 0)), QStringList({"ring"}));
    EXPECT_TRUE(hover(pixel(0, 0) + QPoint(0, 23)).isEmpty());
}

TEST_F(Picking, ATexturedPlaneIsHitInsideItsTurnedRectangle) {
    auto* plane = make<Plane>("plane");
    plane->setPosition(2, 1, 0);
    plane->setSize(20, 4); // 80 x 16 pixels
    plane->setRollAngle(45);
    const QPoint centre = pixel(2, 1);
    // round(30 / sqrt 2) = 21, so (21, -21) lies 30 pixels out along the long axis turned by 45
    // degrees, inside its half-length of 40.
    const int along = int(std::lround(30 / std::sqrt(2.0)));
    EXPECT_EQ(hover(centre + QPoint(along, -along)), QStringList({"plane"})); // up and right
    EXPECT_EQ(hover(centre + QPoint(-along, along)), QStringList({"plane"}));
    // Inside the plane's bounding box but off the turned rectangle.
    EXPECT_TRUE(hover(centre + QPoint(30, 0)).isEmpty());
    // (30, 0) and (21, 21) lie about 21 and 30 pixels off the long axis, past the half-width of 8,
    // but inside the turned rectangle's bounding box, whose half-extent is about 34.
    EXPECT_TRUE(hover(centre + QPoint(along, along)).isEmpty());
}

TEST_F(Picking, MovedGeometryIsPickedWhereItIsNow) {
    Lines* band = segment("band", {-5, 0}, {5, 0});
    auto* pan = make<Group>("pan");
    auto* node = make<Sphere>("node", pan);
    node->setRadius(1);
    // pixel(-4, 0) lies on the band and 16 pixels from the node, whose radius of 1 is 4 pixels.
    EXPECT_EQ(hover(pixel(-4, 0)), QStringList({"band"}));
    band->setVertex(0, QVector3D(-5, 10, 0));
    band->setVertex(1, QVector3D(5, 10, 0));
    EXPECT_TRUE(hover(pixel(-4, 0)).isEmpty());
    EXPECT_EQ(hover(pixel(0, 10)), QStringList({"band"}));
    pan->setPosition(20, -10, 0);
    // Moving the group carries the node to (20, -10).
    EXPECT_TRUE(hover(pixel(0, 0)).isEmpty());
    EXPECT_EQ(hover(pixel(20, -10)), QStringList({"node"}));
    node->setRadius(3);
    // 2.5 units, or 10 pixels, from the centre: past the old radius of 4 pixels but inside the new
    // one of 12.
    EXPECT_EQ(hover(pixel(22.5, -10)), QStringList({"node"}));
    band->clearVertices();
    // A line with no vertices is never hit.
    EXPECT_TRUE(hover(pixel(0, 10)).isEmpty());
    band->addVertex(-5, -20);
    band->addVertex(5, -20);
    EXPECT_EQ(hover(pixel(0, -20)), QStringList({"band"}));
}

TEST_F(Picking, ScaledFramesAndTheZoomMoveWhatIsHit) {
    auto* frame = make<Group>("frame");
    // The frame's scale shortens the axis to 1.5 world units, 6 pixels; pixel(1.4, 0) is 206,
    // within it, while pixel(2, 0) is 208, past it by more than the square reaches.
    frame->setScale(0.5f, 0.5f);
    segment("axis", {0, 0}, {3, 0}, frame);
    EXPECT_EQ(hover(pixel(1.4, 0)), QStringList({"axis"}));
    EXPECT_TRUE(hover(pixel(2, 0)).isEmpty());
    // The axis now reaches 1.5 × 8 = 12 pixels, so 11 pixels hits and 15 misses.
    viewer.setSceneScale(2); // 8 pixels per unit
    EXPECT_EQ(hover(QPoint(200 + 11, 150)), QStringList({"axis"}));
    EXPECT_TRUE(hover(QPoint(200 + 15, 150)).isEmpty());
}

TEST_F(Picking, ADirectLayerIsHitWhereItsLinesAndPointsAre) {
    auto* layer = make<DirectLayer>("layer");
    // The line runs up column 200 from row 150 to row 110, the point sits at (240, 150) and the
    // text is anchored at (160, 150).
    layer->setRender([](DirectCanvas& canvas) {
        canvas.drawLine({0, 0, 0}, {0, 10, 0});
        canvas.setPointSize(3);
        canvas.drawPoint({10, 0, 0});
        canvas.drawText({-10, 0, 0}, "text");
    });
    EXPECT_EQ(hover(pixel(0, 5)), QStringList({"layer"}));
    // Two pixels right of the point's centre, still reached by a 3-pixel point and the square.
    EXPECT_EQ(hover(pixel(10, 0) + QPoint(2, 0)), QStringList({"layer"}));
    EXPECT_TRUE(hover(pixel(5, 0)).isEmpty());
    // On the text's anchor: texts are never hit.
    EXPECT_TRUE(hover(pixel(-10, 0)).isEmpty());
}

// Texts are never hit, so a picking need not run the callback of a layer of texts only.
TEST_F(Picking, ALayerOfTextsOnlyIsNeverAskedToDraw) {
    auto* layer = make<DirectLayer>("labels");
    int runs = 0;
    layer->setRender([&runs](DirectCanvas& canvas) {
        ++runs;
        canvas.drawText({0, 0, 0}, "12");
    });
    layer->setDrawsTextsOnly(true);
    EXPECT_TRUE(hover(pixel(0, 0)).isEmpty());
    // The whole viewport, not just a square, still finds nothing and runs no callback.
    EXPECT_TRUE(names(viewer.pick(QPoint(0, 0), QPoint(399, 299))).isEmpty());
    EXPECT_EQ(runs, 0);
}

TEST_F(Picking, ARectangleOfZeroWidthPicksAOnePixelStrip) {
    segment("near", {-20, 0.125f}, {20, 0.125f}); // half a pixel above the centre row
    segment("far", {-20, 0.75f}, {20, 0.75f});    // three pixels above
    // The vertical zero-width rectangle from row 170 to row 130 crosses both lines; far is drawn
    // later, so it comes first.
    EXPECT_EQ(names(viewer.pick(pixel(0, -5), pixel(0, 5))), QStringList({"far", "near"}));
    // The zero-width horizontal rectangle along row 150 takes the one-pixel row, catching near
    // half a pixel off but not far three pixels off.
    EXPECT_EQ(names(viewer.pick(pixel(-5, 0), pixel(5, 0))), QStringList({"near"}));
}

TEST_F(Picking, DeletedAndDetachedObjectsAreNoLongerHit) {
    auto* doomed = make<Sphere>("doomed");
    auto* loose = make<Sphere>("loose");
    EXPECT_EQ(hover(pixel(0, 0)).size(), 2);
    delete doomed;
    // Detached from the root without being deleted; the test deletes it itself at the end.
    loose->setParent(nullptr);
    EXPECT_TRUE(hover(pixel(0, 0)).isEmpty());
    delete loose;
}

TEST_F(Picking, ObjectsDetachedTogetherAreNoLongerHit) {
    auto* group = make<Group>("group");
    std::vector<Object*> leaving;
    for (int i = 0; i < 40; ++i)
        leaving.push_back(make<Sphere>(QString::number(i), group));
    make<Sphere>("staying", group);
    EXPECT_EQ(hover(pixel(0, 0)).size(), 41);
    // All forty leave the group in one call while staying remains; the test then deletes them.
    Object::detachAll(leaving);
    EXPECT_EQ(hover(pixel(0, 0)), QStringList{"staying"});
    for (Object* object : leaving)
        delete object;
}

} // namespace
