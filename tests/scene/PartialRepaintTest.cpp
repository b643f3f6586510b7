#include "scene/DirectLayer.h"
#include "scene/Disk.h"
#include "scene/Group.h"
#include "scene/Lines.h"
#include "scene/Plane.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"
#include "scene/Sphere.h"
#include "scene/Viewer.h"

#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

using namespace korv::scene;

// The two ways a frame finds what to draw: walking the tree, or asking the scene's index for what
// lies near the repainted area (which a whole frame leaves to the walk).
enum class Route { Tree, Index };

void draw(Renderer&& renderer, const Scene& scene, Route route) {
    if (route == Route::Index)
        renderer.draw(scene);
    else
        renderer.draw(scene.root());
}

// ---- A partial repaint draws inside the repainted area what a whole one draws there.

// 300 x 200 pixels at scale 1: 1/3 unit per pixel, the world origin at pixel (150, 100).
class PartialRepaint : public testing::Test {
protected:
    PartialRepaint() {
        viewer.resize(300, 200);
        viewer.setScene(&scene);
        viewer.setBackgroundColor(Qt::white);
        fill(*scene.root().add<Group>());
    }

    // Every kind of object, of every size, strewn over the viewport and past its edges, drawn over
    // one another.
    void fill(Group& into) {
        content = &into;
        QImage picture(32, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QPainter(&picture).fillRect(0, 0, 16, 8, Qt::darkRed);
        const QString path = pictures.filePath("picture.bmp");
        ASSERT_TRUE(picture.save(path));
        QRandomGenerator random(7);
        const auto any = [&random](double low, double high) {
            return float(low + (high - low) * random.generateDouble());
        };
        const auto colour = [&] { return Color{any(0, 1), any(0, 1), any(0, 1), 1}; };
        for (int i = 0; i < 400; ++i) {
            const QVector3D at(any(-55, 55), any(-38, 38), 0);
            switch (i % 5) {
            case 0:
            case 1: {
                auto* lines = into.add<Lines>();
                lines->setColor(i % 3 ? Color{0.2f, 0.3f, 0.4f, 1} : colour());
                lines->setWidth(i % 2 ? 1.0f : any(0.5, 7));
                lines->setStipple(i % 7 == 0 ? 0xF0F0 : 0xFFFF);
                lines->setUseVertexColors(i % 11 == 0);
                lines->setSplineMode(i % 13 == 0 ? SplineMode::CubicSpline : SplineMode::Straight);
                for (int k = 2 + i % 3; k > 0; --k)
                    lines->addVertex(at + QVector3D(any(-20, 20), any(-20, 20), 0), colour());
                break;
            }
            case 2: {
                auto* sphere = into.add<Sphere>();
                sphere->setRadius(i % 4 ? any(0.1, 3) : any(3, 12)); // sprites and painted discs
                sphere->setDiffuse(colour());
                sphere->setPosition(at);
                break;
            }
            case 3: {
                auto* disk = into.add<Disk>();
                disk->setRadii(any(0, 1), any(1, 4));
                disk->setDiffuse(colour());
                disk->setPosition(at);
                break;
            }
            default: {
                auto* plane = into.add<Plane>();
                plane->setSize(any(1, 9), any(1, 5));
                plane->setRollAngle(any(0, 360));
                plane->setPosition(at);
                if (i % 2)
                    plane->loadTexture(path);
            }
            }
        }
        // A sharp corner whose miter join ends at pixel (195, 100), 15 pixels past its vertex.
        auto* corner = into.add<Lines>();
        corner->setWidth(7);
        for (const QVector3D& vertex : {QVector3D(-20, 1, 0), {10, 0, 0}, {-20, -1, 0}})
            corner->addVertex(vertex);
        auto* layer = into.add<DirectLayer>();
        layer->setPosition(-3, 2, 0);
        layer->setRender([](DirectCanvas& canvas) {
            canvas.setColor({0, 0, 0, 1});
            canvas.setPointSize(2);
            for (int x = -60; x <= 60; x += 3)
                for (int y = -40; y <= 40; y += 4)
                    canvas.drawPoint(QVector3D(float(x), float(y), 0));
            canvas.setLineWidth(1.25f);
            canvas.setColor({1, 0, 0, 1});
            canvas.drawLine({-70, -30, 0}, {70, 35, 0});
            canvas.setColor({0, 0, 1, 1});
            for (int i = 0; i < 60; ++i)
                canvas.drawText(QVector3D(float(i % 10 * 11 - 50), float(i / 10 * 12 - 35), 0),
                                QString::asprintf("%5d", i * 37), QPointF(1, 2));
            // A crowd, which the layer thins.
            for (int i = 0; i < 40; ++i)
                canvas.drawText(QVector3D(float(i % 8 * 2 + 5), float(i / 8 * 1.5 + 10), 0),
                                QString::asprintf("%5d", i * 7), QPointF(1, 2));
        });
    }

    // The scene drawn as the viewer draws it, all of it or only what reaches the area, on a
    // painter left unclipped so that everything drawn shows.
    QImage render(const QRegion& area, Route route = Route::Tree) const {
        QImage image(viewer.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(Renderer(painter, Affine{3, -3, 150, 100}, viewer.size(), area), scene, route);
        return image;
    }
    // What the window shows now: the widget's own painted pixels, not a fresh rendering.
    QImage shown() const {
        return viewer.screen()
            ->grabWindow(viewer.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    static QRegion checkerboard() {
        QRegion board;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if ((x + y) % 2 == 0)
                    board += QRect(40 + x * 9, 30 + y * 9, 9, 9);
        return board;
    }
    struct Area {
        const char* what;
        QRegion pixels;
    };
    static std::vector<Area> areas() {
        return {
            {"a cursor box", QRect(140, 90, 23, 23)},
            {"the old and the new cursor box", QRegion(20, 20, 23, 23) + QRegion(250, 160, 23, 23)},
            {"a cross hair",
             QRegion(0, 77, 300, 1) + QRegion(211, 0, 1, 200) + QRegion(200, 66, 23, 23)},
            {"a ragged area", checkerboard()},
            {"a box across the edge", QRect(280, -10, 40, 50)},
            {"a box at the tip of a miter join", QRect(190, 97, 6, 6)},
        };
    }
    // Pixels inside the area whose channels differ by more than the tolerance, and pixels
    // outside it that are not the background.
    struct Comparison {
        int inside = 0;
        int differing = 0;
        int paintedOutside = 0;
    };
    static Comparison compare(const QImage& whole, const QImage& partial, const QRegion& area,
                              int tolerance) {
        Comparison result;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb a = whole.pixel(x, y), b = partial.pixel(x, y);
                if (!area.contains(QPoint(x, y))) {
                    result.paintedOutside += b != qRgb(255, 255, 255);
                    continue;
                }
                ++result.inside;
                result.differing += std::abs(qRed(a) - qRed(b)) > tolerance ||
                                    std::abs(qGreen(a) - qGreen(b)) > tolerance ||
                                    std::abs(qBlue(a) - qBlue(b)) > tolerance;
            }
        return result;
    }

    QTemporaryDir pictures;
    Scene scene;
    Viewer viewer;
    Group* content = nullptr;
};

TEST_F(PartialRepaint, DrawsInsideTheAreaExactlyWhatAWholeFrameDraws) {
    const QImage whole = render(viewer.rect());
    for (const Route route : {Route::Tree, Route::Index})
        for (const Area& area : areas()) {
            const Comparison c = compare(whole, render(area.pixels, route), area.pixels, 0);
            const auto what = QString("%1 through the %2")
                                  .arg(area.what, route == Route::Tree ? "tree" : "index");
            EXPECT_GT(c.inside, 0) << what.toStdString();
            EXPECT_EQ(c.differing, 0) << what.toStdString() << ": of " << c.inside << " pixels";
            // What reaches the area is drawn whole, and nothing else.
            EXPECT_GT(c.paintedOutside, 0) << what.toStdString();
            EXPECT_LT(c.paintedOutside, whole.width() * whole.height() / 2) << what.toStdString();
        }
}

// The index renews what changed since it was built, and an object that only began to draw
// something then is still drawn in its place in the tree.
TEST_F(PartialRepaint, TheIndexFollowsChangesAndKeepsTheTreeOrder) {
    content->setVisible(false);
    auto* under = scene.root().add<Lines>(); // no vertices yet: nothing to index
    auto* over = scene.root().add<Sphere>();
    over->setRadius(3);
    over->setDiffuse({0, 0, 1, 1});
    const QRegion area(130, 80, 40, 40);
    render(area, Route::Index);
    under->setColor({1, 0, 0, 1});
    under->setWidth(12);
    under->addVertex(-10, 0);
    under->addVertex(10, 0);
    over->setPosition(1, 0, 0);
    const QImage partial = render(area, Route::Index);
    EXPECT_EQ(compare(render(viewer.rect()), partial, area, 0).differing, 0);
    EXPECT_EQ(partial.pixel(153, 100), qRgb(0, 0, 255));
    EXPECT_EQ(partial.pixel(140, 100), qRgb(255, 0, 0));
}

// The widget's painter is clipped to the area, and the raster engine clips wide lines and
// turned pictures before rasterising them, which moves their antialiased edges by a few levels:
// a tolerance of eight levels still shows any object missing. A change of the scene has the
// whole viewport repainted, so the area is painted here as an exposure of it alone would paint
// it, over the blank view as the window showed it.
TEST_F(PartialRepaint, TheWidgetRedrawsTheRepaintedAreaOnly) {
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    const QImage whole = viewer.snapshot();
    for (const Area& area : areas()) {
        content->setVisible(false);
        viewer.repaint();
        QImage painted = shown();
        content->setVisible(true);
        const QRegion inView = area.pixels & viewer.rect();
        viewer.render(&painted, inView.boundingRect().topLeft(), inView, QWidget::RenderFlags());
        const Comparison c = compare(whole, painted, area.pixels, 8);
        EXPECT_EQ(c.differing, 0) << area.what << ": of " << c.inside << " pixels";
        EXPECT_EQ(c.paintedOutside, 0) << area.what;
    }
}

// ---- The viewer keeps a picture of what is drawn before the changing objects.

// The content group holds everything kept; a stippled outline and a rubber band drawn after it
// change with the pointer.
class KeptPicture : public PartialRepaint {
protected:
    KeptPicture() {
        outline = scene.root().add<Lines>();
        outline->setStipple(0xCCCC);
        outline->setColor({1, 0, 0, 1});
        for (int i = 0; i < 5; ++i)
            outline->addVertex(0, 0);
        band = scene.root().add<Lines>();
        band->addVertex(0, 0);
        band->addVertex(0, 0);
        scene.setChangingFrom(outline);
        viewer.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        viewer.repaint();
    }
    void stretch(const QPointF& from, const QPointF& to) {
        const QVector3D corners[] = {{float(from.x()), float(from.y()), 0},
                                     {float(to.x()), float(from.y()), 0},
                                     {float(to.x()), float(to.y()), 0},
                                     {float(from.x()), float(to.y()), 0},
                                     {float(from.x()), float(from.y()), 0}};
        for (int i = 0; i < 5; ++i)
            outline->setVertex(i, corners[i]);
        band->setVertex(0, corners[0]);
        band->setVertex(1, corners[2]);
    }
    // The pixels of the outline and the band, with room for their antialiased edges.
    QRegion covered() const {
        QRegion region;
        for (const Lines* line : {outline, band})
            for (int i = 0; i < line->vertexCount(); ++i) {
                const QVector3D v = viewer.worldToScreen(line->vertex(i));
                region += QRect(int(v.x()), viewer.height() - int(v.y()), 1, 1);
            }
        return QRegion(region.boundingRect().adjusted(-3, -3, 3, 3));
    }
    int differing(const QImage& a, const QImage& b) const {
        return compare(a, b, QRegion(viewer.rect()), 0).differing;
    }

    Lines* outline = nullptr;
    Lines* band = nullptr;
};

// What a pointer move repaints: the part where the outline and the band were and are now.
TEST_F(KeptPicture, APartialRepaintShowsTheChangingObjectsOverTheKeptPicture) {
    const QPointF corners[][2] = {{{-20, -10}, {15, 12}}, {{-40, 30}, {-5, -30}}, {{0, 0}, {0, 0}}};
    for (const auto& corner : corners) {
        QRegion area = covered();
        stretch(corner[0], corner[1]);
        area += covered();
        viewer.repaint(area);
        EXPECT_EQ(differing(shown(), viewer.snapshot()), 0)
            << corner[1].x() << ", " << corner[1].y();
    }
}

// A kept object that moves, even when only its own pixels are repainted, is not taken from the
// picture as it was.
TEST_F(KeptPicture, AChangeOfAKeptObjectRenewsThePicture) {
    auto* sphere = content->add<Sphere>();
    sphere->setRadius(4);
    sphere->setDiffuse({0, 0.5f, 0, 1});
    viewer.repaint();
    sphere->setPosition(20, 10, 0);
    viewer.repaint(QRect(190, 50, 40, 40)); // where it went
    const QImage now = shown();
    EXPECT_EQ(compare(viewer.snapshot(), now, QRect(190, 50, 40, 40), 0).differing, 0);
    EXPECT_EQ(QColor(now.pixel(210, 70)).name(), QColor::fromRgbF(0, 0.5f, 0).name());
}

// A pan scrolls the kept picture and draws only the strip it uncovers: what shows is what a
// whole frame of the panned view draws. At 3 pixels a unit every move of a whole unit is three
// whole pixels, the float positions exact; a move by part of a pixel draws the frame afresh.
// Everything stays inside the viewport, where the raster engine need not cut a line at its edge
// (where it cuts one, its antialiased pixels land a little differently for each place of the
// edge).
TEST_F(KeptPicture, APanShowsWhatAWholeFrameOfThePannedViewShows) {
    content->setVisible(false);
    auto* panned = scene.root().insertChild(0, new Group);
    for (int i = 0; i < 12; ++i) {
        const float x = float(i % 4 * 10 - 15), y = float(i / 4 * 8 - 8);
        auto* sphere = panned->add<Sphere>();
        sphere->setRadius(i % 3 ? 1.0f : 4.0f);
        sphere->setDiffuse({0.1f * float(i % 10), 0.3f, 0.8f, 1});
        sphere->setPosition(x, y, 0);
        auto* line = panned->add<Lines>();
        line->setWidth(i % 2 ? 1.0f : 5.0f);
        line->addVertex(x + 1, y + 1.5f);
        line->addVertex(x + 6, y - 2.5f);
        line->addVertex(x + 8, y + 2);
    }
    auto* plane = panned->add<Plane>();
    plane->setSize(6, 3);
    plane->setRollAngle(30);
    auto* layer = panned->add<DirectLayer>();
    layer->setRender([](DirectCanvas& canvas) {
        canvas.setPointSize(2);
        for (int i = 0; i < 20; ++i) {
            canvas.drawPoint(QVector3D(float(i * 2 - 20), 13, 0));
            canvas.drawText(QVector3D(float(i * 2 - 20), -13, 0), QString::number(i));
        }
        canvas.drawLine({-20, 10, 0}, {20, 11, 0});
    });
    viewer.repaint();
    const QVector3D moves[] = {{1, 0, 0}, {-2, 1, 0},   {0, -3, 0},  {5, 5, 0},
                               {0, 0, 0}, {0.1f, 0, 0}, {-4, -3, 0}, {200, -90, 0}};
    for (const QVector3D& move : moves) {
        viewer.movePicture(*panned, panned->position() + move);
        viewer.repaint();
        EXPECT_EQ(differing(shown(), viewer.snapshot()), 0) << move.x() << ", " << move.y();
    }
}

// ---- Objects and direct layer drawing that cannot reach the repainted area are never drawn.

// What a renderer asked a painter to draw: pictures (sprites, texts), rectangles (layer points),
// lines and filled paths.
struct Counts {
    int images = 0;
    int rects = 0;
    int lines = 0;
    int paths = 0;
};

class CountingEngine : public QPaintEngine {
public:
    CountingEngine() : QPaintEngine(AllFeatures) {}
    Counts counts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++counts.images;
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++counts.images; }
    void drawRects(const QRectF*, int count) override { counts.rects += count; }
    void drawRects(const QRect*, int count) override { counts.rects += count; }
    void drawLines(const QLineF*, int count) override { counts.lines += count; }
    void drawLines(const QLine*, int count) override { counts.lines += count; }
    void drawPath(const QPainterPath&) override { ++counts.paths; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++counts.paths; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++counts.paths; }
};

class CountingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return side;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }
    static constexpr int side = 400;
    mutable CountingEngine engine;
};

// Five by five cells, 80 pixels apart, their centres at 40, 120, ... in world units that are
// pixels: in each a sphere (one picture), a short line, a layer point (one rectangle) and a layer
// text (one picture). Layer lines join the cells of the top row.
class Skipping : public testing::Test {
protected:
    Skipping() {
        auto* layer = scene.root().add<DirectLayer>();
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) {
                const QPointF centre(40 + column * 80, 40 + row * 80);
                auto* sphere = scene.root().add<Sphere>();
                sphere->setRadius(3);
                sphere->setPosition(float(centre.x()), float(centre.y()), 0);
                auto* lines = scene.root().add<Lines>();
                lines->addVertex(float(centre.x() - 15), float(centre.y() + 10));
                lines->addVertex(float(centre.x() - 5), float(centre.y() + 10));
            }
        layer->setRender([](DirectCanvas& canvas) {
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 5; ++column) {
                    const QVector3D centre(40 + column * 80, 40 + row * 80, 0);
                    canvas.drawPoint(centre + QVector3D(10, 0, 0));
                    canvas.drawText(centre, "7", QPointF(5, 5));
                }
            for (int column = 0; column < 4; ++column)
                canvas.drawLine({40.0f + column * 80, 30, 0}, {100.0f + column * 80, 30, 0});
        });
    }

    Counts count(const QRegion& area, Route route) {
        CountingDevice device;
        QPainter painter(&device);
        draw(Renderer(painter, Affine{}, QSize(device.side, device.side), area), scene, route);
        return device.engine.counts;
    }

    Scene scene;
};

TEST_F(Skipping, LeavesOutWhatCannotReachTheRepaintedArea) {
    const struct {
        const char* what;
        QRegion area;
        int cells; // spheres, lines, points and texts drawn
        int layerLines;
    } cases[] = {
        {"the whole viewport", QRect(0, 0, 400, 400), 25, 4},
        {"one cell", QRect(20, 20, 40, 40), 1, 1},
        {"two cells far apart", QRegion(100, 100, 40, 40) + QRegion(340, 340, 40, 40), 2, 0},
        {"space between the cells", QRect(62, 62, 36, 16), 0, 0},
        {"a strip across a row", QRect(0, 190, 400, 22), 5, 0},
        {"nothing", QRegion(), 0, 0},
    };
    for (const Route route : {Route::Tree, Route::Index})
        for (const auto& c : cases) {
            const Counts drawn = count(c.area, route);
            const char* way = route == Route::Tree ? "through the tree" : "through the index";
            EXPECT_EQ(drawn.images, 2 * c.cells) << c.what << " " << way;
            EXPECT_EQ(drawn.rects, c.cells) << c.what << " " << way;
            EXPECT_EQ(drawn.lines, c.cells + c.layerLines) << c.what << " " << way;
            EXPECT_EQ(drawn.paths, 0) << c.what << " " << way;
        }
}

} // namespace
