/*
 * Checks the viewer's conversions between window pixels and world coordinates for six pairs of
 * viewport size and scene scale. The fixture resizes a Viewer and sets its scene scale once per
 * case. Each test then compares screenToWorld against worldToScreen: the world units per pixel,
 * the round trip back to the same pixel, and which way window y runs.
 */
#include "scene/Viewer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using korv::scene::Viewer;

struct ConversionCase {
    int width;
    int height;
    float scale;
};

class Conversion : public testing::TestWithParam<ConversionCase> {
protected:
    Conversion() {
        viewer.resize(GetParam().width, GetParam().height);
        viewer.setSceneScale(GetParam().scale);
    }
    Viewer viewer;
};

TEST_P(Conversion, WorldUnitsPerPixelFollowTheLargerSideAndTheScale) {
    const auto [w, h, scale] = GetParam();
    // For example, 800 x 600 at scale 1 gives 100 / 800 = 0.125 world units per pixel on both
    // axes, and 500 x 700 at 37.5 gives 100 / 26250.
    const double expected = 100.0 / (std::max(w, h) * double(scale));
    const QVector3D left = viewer.screenToWorld(QPointF(0, 0));
    const QVector3D right = viewer.screenToWorld(QPointF(w, h));
    EXPECT_NEAR((right.x() - left.x()) / w, expected, expected * 1e-5);
    // Pixel rows grow downwards while world y grows upwards, so the top-left y minus the
    // bottom-right y is positive.
    EXPECT_NEAR((left.y() - right.y()) / h, expected, expected * 1e-5);
    EXPECT_EQ(viewer.screenToWorld(QPointF(w / 2.0, h / 2.0)), QVector3D(0, 0, 0));
}

TEST_P(Conversion, PixelToWorldToWindowToPixelComesBack) {
    const auto [w, h, scale] = GetParam();
    // The row rule: a window y becomes a row as H - y, H being the window y of the top edge.
    const long top = std::lround(viewer.worldToScreen(viewer.screenToWorld(QPointF(w, 0))).y());
    // The top edge maps to window y equal to the height, so window y counts up from the bottom
    // row.
    EXPECT_EQ(top, h);
    for (const QPoint pixel : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h),
                               QPoint(w / 2, h / 2), QPoint(123, 77), QPoint(w - 5, h - 31)}) {
        const QVector3D window = viewer.worldToScreen(viewer.screenToWorld(pixel));
        EXPECT_EQ(std::lround(window.x()), pixel.x()) << pixel.x() << "," << pixel.y();
        EXPECT_EQ(top - std::lround(window.y()), pixel.y()) << pixel.x() << "," << pixel.y();
    }
}

TEST_P(Conversion, WindowYGrowsUpwardsFromTheBottomEdge) {
    const auto [w, h, scale] = GetParam();
    const QVector3D bottomLeft = viewer.screenToWorld(QPointF(0, h));
    EXPECT_NEAR(viewer.worldToScreen(bottomLeft).y(), 0.0, 1e-3);
    EXPECT_LT(bottomLeft.y(), 0.0f);
    const QVector3D above = viewer.worldToScreen(QVector3D(0, 10.0f / scale, 0));
    EXPECT_GT(above.y(), h / 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    ScalesAndViewports, Conversion,
    testing::Values(ConversionCase{800, 600, 0.01f}, ConversionCase{800, 600, 1.0f},
                    ConversionCase{800, 600, 37.5f}, ConversionCase{500, 700, 0.01f},
                    ConversionCase{500, 700, 1.0f}, ConversionCase{500, 700, 37.5f}));

} // namespace
