/*
 * Tests `Viewer::snapshot`, which renders the scene of a 400 x 300 viewer into an image. Each test
 * adds lines, spheres, a plane, direct layers or a post-render handler, takes a snapshot, and
 * checks the colours at pixels worked out from 4 pixels per unit with the world origin at (200,
 * 150). `near` compares colours channel by channel within a tolerance, while exact equality is
 * kept for plain background pixels and for pixels expected to hold one fill colour.
 */
#include "platform/Error.h"
#include "scene/DirectLayer.h"
#include "scene/Lines.h"
#include "scene/Plane.h"
#include "scene/Scene.h"
#include "scene/Sphere.h"
#include "scene/Viewer.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace korv::scene;

constexpr Color red{1, 0, 0, 1};
constexpr Color blue{0, 0, 1, 1};

// Red, green and blue each within the tolerance, 40 of 255 by default; alpha is not compared.
bool near(QRgb pixel, QColor expected, int tolerance = 40) {
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// 400 x 300 pixels at scale 1: 0.25 units per pixel, the world origin at pixel (200, 150).
class Snapshot : public testing::Test {
protected:
    Snapshot() {
        viewer.resize(400, 300);
        viewer.setScene(&scene);
    }
    Lines* horizontal(float y, float fromX, float toX, float width) {
        auto* lines = scene.root().add<Lines>();
        lines->setWidth(width);
        lines->addVertex(fromX, y);
        lines->addVertex(toX, y);
        return lines;
    }

    Scene scene;
    Viewer viewer;
};

TEST_F(Snapshot, HasTheViewportSizeAndThirtyTwoBitsPerPixel) {
    // The second size is odd and taller than wide, so the image must follow the resize rather than
    // keep one shape.
    for (const QSize size : {QSize(400, 300), QSize(123, 457)}) {
        viewer.resize(size);
        const QImage image = viewer.snapshot();
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image.depth(), 32);
    }
}

TEST_F(Snapshot, ARedLineOnWhiteShowsRedWhereItRuns) {
    horizontal(0, -10, 10, 3)->setColor(red); // row 150, columns 160 to 240
    viewer.setBackgroundColor(Qt::white);
    const QImage image = viewer.snapshot();
    for (const int x : {165, 200, 235})
        EXPECT_TRUE(near(image.pixel(x, 150), Qt::red)) << x;
    for (const QPoint p :
         {QPoint(200, 145), QPoint(200, 155), QPoint(150, 150), QPoint(250, 150), QPoint(5, 5)})
        EXPECT_EQ(image.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
}

TEST_F(Snapshot, SegmentsTakeTheColoursOfTheirVertices) {
    auto* lines = scene.root().add<Lines>();
    lines->setWidth(5);
    lines->setUseVertexColors(true);
    lines->addVertex({-20, 0, 0.01f}, {1, 0, 0, 0}); // alpha 0 still draws
    lines->addVertex({20, 0, 0.01f}, {0, 0, 1, 0});
    const QImage image = viewer.snapshot();
    // Column 122 is world x -19.5, at the red end; 278 is at the blue end; the middle, 200, mixes
    // the two halfway, about (128, 0, 128).
    EXPECT_TRUE(near(image.pixel(122, 150), Qt::red, 20));
    EXPECT_TRUE(near(image.pixel(278, 150), Qt::blue, 20));
    EXPECT_TRUE(near(image.pixel(200, 150), QColor(128, 0, 128), 20));
}

TEST_F(Snapshot, ALineTooSmallToShowItsDetailIsDrawnInPiecesInItsColours) {
    // A smooth line of 21 vertices over 16 pixels: 200 points of its path, more than twelve to a
    // pixel. Its pieces still run from red to blue along it and stay where the line is.
    auto* lines = scene.root().add<Lines>();
    lines->setWidth(5);
    lines->setUseVertexColors(true);
    lines->setSplineMode(SplineMode::CubicSpline);
    // x runs from -2 to 2 in steps of 0.2, columns 192 to 208, while the colour goes from red to
    // blue.
    for (int i = 0; i <= 20; ++i)
        lines->addVertex({float(-2 + i * 0.2), 0, 0.01f},
                         {float(1 - i / 20.0), 0, float(i / 20.0), 0});
    const QImage image = viewer.snapshot();
    EXPECT_TRUE(near(image.pixel(193, 150), Qt::red, 40));
    EXPECT_TRUE(near(image.pixel(207, 150), Qt::blue, 40));
    EXPECT_TRUE(near(image.pixel(200, 150), QColor(128, 0, 128), 40));
    for (const QPoint outside :
         {QPoint(188, 150), QPoint(212, 150), QPoint(200, 146), QPoint(200, 154)})
        EXPECT_EQ(image.pixel(outside), qRgb(255, 255, 255)) << outside.x() << " " << outside.y();
}

TEST_F(Snapshot, AStippledLineShowsGaps) {
    // The 40-unit line spans columns 120 to 280; the count covers 140 of them.
    horizontal(-0.125f, -20, 20, 1)->setStipple(0xCCCC); // centred on row 150
    viewer.setBackgroundColor(Qt::black);
    const QImage image = viewer.snapshot();
    int lit = 0;
    for (int x = 130; x < 270; ++x)
        lit += qGreen(image.pixel(x, 150)) > 128;
    EXPECT_GT(lit, 50);
    EXPECT_LT(lit, 90);
}

TEST_F(Snapshot, SpheresAreFilledDiscsAndLaterObjectsCoverEarlierOnes) {
    auto* sphere = scene.root().add<Sphere>();
    // 2.5 units is 10 pixels, rows 140 to 160 in column 200.
    sphere->setRadius(2.5f);
    sphere->setDiffuse(blue);
    // Added after the sphere, so it covers the sphere's centre row.
    horizontal(-0.125f, -1, 1, 1)->setColor(red);
    const QImage image = viewer.snapshot();
    EXPECT_TRUE(near(image.pixel(200, 150), Qt::red));
    EXPECT_TRUE(near(image.pixel(200, 143), Qt::blue));
    EXPECT_TRUE(near(image.pixel(200, 158), Qt::blue));
    EXPECT_EQ(image.pixel(200, 163), qRgb(255, 255, 255));
}

TEST_F(Snapshot, APlaneShowsItsPictureUprightInThePicturesOwnColours) {
    QTemporaryDir dir;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QPainter(&picture).fillRect(0, 10, 40, 10, Qt::blue); // bottom half blue
    const QString path = dir.filePath("picture.bmp");
    ASSERT_TRUE(picture.save(path));
    auto* plane = scene.root().add<Plane>();
    plane->setSize(20, 10); // 80 x 40 pixels, rows 130 to 170
    plane->loadTexture(path);
    const QImage image = viewer.snapshot();
    // Row 135 is in the top half of the plane, which shows the picture's top, green.
    EXPECT_TRUE(near(image.pixel(200, 135), Qt::green));
    EXPECT_TRUE(near(image.pixel(200, 165), Qt::blue));
    // A turn of 180 degrees swaps top and bottom.
    plane->setRollAngle(180);
    const QImage turned = viewer.snapshot();
    EXPECT_TRUE(near(turned.pixel(200, 135), Qt::blue));
    EXPECT_TRUE(near(turned.pixel(200, 165), Qt::green));
}

TEST_F(Snapshot, AMissingPictureFailsWithItsPath) {
    Plane plane;
    // The temporary directory is gone once the statement ends, so the path cannot be opened.
    const QString path = QTemporaryDir().filePath("images/Local01.bmp");
    try {
        plane.loadTexture(path);
        FAIL() << "no error";
    } catch (const korv::Error& error) {
        EXPECT_EQ(error.message(), "Could not open file: " + path);
    }
}

TEST_F(Snapshot, DirectLayersDrawPointsLinesAndTextsInTheirFrame) {
    auto* layer = scene.root().add<DirectLayer>();
    // 10 units, 40 pixels, right of the origin; the point at (0, 5) lands on (240, 130).
    layer->setPosition(10, 0, 0); // 40 pixels right
    layer->setRender([](DirectCanvas& canvas) {
        canvas.setColor(red);
        canvas.setPointSize(3);
        canvas.drawPoint({0, 5, 0});
        canvas.setColor(blue);
        canvas.setLineWidth(3);
        // Row 170 from column 240 to 260; 250 is its middle.
        canvas.drawLine({0, -5, 0}, {5, -5, 0});
        canvas.setColor({0, 0, 0, 1});
        // The text's anchor is layer x -20, world x -10, pixel (160, 150); dark pixels are counted
        // in a box to its right and above it.
        canvas.drawText({-20, 0, 0}, "88", QPointF(0, 5));
    });
    const QImage image = viewer.snapshot();
    // Exact red: the centre of a 3-pixel point is expected to be the full colour.
    EXPECT_EQ(image.pixel(240, 130), qRgb(255, 0, 0));
    EXPECT_TRUE(near(image.pixel(250, 170), Qt::blue));
    int dark = 0;
    for (int y = 135; y < 146; ++y)
        for (int x = 160; x < 175; ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 5);
}

TEST_F(Snapshot, ALayerLeavesOutTextsThatWouldCrowdTextsItHasDrawn) {
    using Texts = std::vector<std::pair<QVector3D, QString>>;
    // Each list of texts drawn by a layer of its own.
    const auto picture = [this](const std::vector<Texts>& layers) {
        // Each picture starts from an empty root, so the pictures compare only the texts given.
        scene.root().deleteChildren();
        for (const Texts& texts : layers)
            scene.root().add<DirectLayer>()->setRender([texts](DirectCanvas& canvas) {
                canvas.setColor({0, 0, 0, 1});
                for (const auto& [point, text] : texts)
                    canvas.drawText(point, text);
            });
        return viewer.snapshot();
    };
    const std::pair<QVector3D, QString> first{{0, 0, 0}, "  11"};
    // 80 pixels right and 16 pixels lower do not crowd first, so each shows, as the two
    // inequalities after spread check.
    const std::pair<QVector3D, QString> apart{{20, 0, 0}, "  22"};    // 80 pixels right
    const std::pair<QVector3D, QString> below{{0, -4, 0}, "  33"};    // 16 pixels lower
    const std::pair<QVector3D, QString> crowding{{1, -1, 0}, "  77"}; // 4 pixels off
    const QImage spread = picture({{first, apart, below}});
    EXPECT_NE(spread, picture({{first, apart}}));
    EXPECT_NE(spread, picture({{first, below}}));
    // Drawn after first and only 4 pixels off, crowding is left out, and the picture matches
    // spread.
    EXPECT_EQ(picture({{first, crowding, apart, below}}), spread);
    // Drawn first, crowding is kept and changes the picture.
    EXPECT_NE(picture({{crowding, first, apart, below}}), spread);
    // Another layer's texts crowd nothing of this one.
    EXPECT_NE(picture({{first, apart, below}, {crowding}}), spread);
}

TEST_F(Snapshot, ThePostRenderCanvasDrawsInPixelsOverTheScene) {
    horizontal(0, -50, 50, 5)->setColor(red);
    // The handler paints in pixels after the scene, here a green square over columns 10 to 14 and
    // rows 148 to 152 of the red line.
    QObject::connect(&viewer, &Viewer::postRender,
                     [](QPainter& canvas) { canvas.fillRect(QRect(10, 148, 5, 5), Qt::green); });
    const QImage image = viewer.snapshot();
    EXPECT_EQ(image.pixel(12, 150), qRgb(0, 255, 0));
    // Column 30 is outside the green square, so the line still shows red there.
    EXPECT_TRUE(near(image.pixel(30, 150), Qt::red));
}

} // namespace
