// Stepped zoom, the wheel and zoom to fit, through the buttons and the wheel.
#include "ViewportFixture.h"

#include "scene/DirectLayer.h"

#include <cmath>

namespace {

// Each test here gets the viewer and the form from the fixture, starting at scale 1 with no pan.
class ZoomTest : public ViewportTest {
protected:
    // A selection holding the first bar, drawn red as a rectangle pick leaves it.
    void selectFirstBar() {
        // The selection is optional, so it is created empty before the bar is appended.
        form->Selection.emplace();
        form->Selection->append(bar(0));
        bar(0)->Rescale({1, 0, 0, 1}, scale());
    }
};

TEST_F(ZoomTest, ButtonsStepTheScale) {
    QTest::mouseClick(form->zoomInButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(scale(), 1.1f);
    QTest::mouseClick(form->zoomInButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(scale(), 1.2f);
    QTest::mouseClick(form->zoomOutButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(scale(), 1.1f);
    EXPECT_DOUBLE_EQ(form->ZoomStep, -0.1); // kept negated after a zoom out

    viewer->setSceneScale(9.95f);
    QTest::mouseClick(form->zoomInButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(scale(), 10.05f);
    QTest::mouseClick(form->zoomInButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(scale(), 11.05f);
}

// After one zoom in by a factor of 1.1, the node radius and the axes scale are divided by 1.1.
// Their drawn size in pixels therefore does not change.
TEST_F(ZoomTest, ZoomResizesSymbolsAndAxesToKeepTheirSizeOnScreen) {
    drawBar(0, 0, 10, 0);
    const float radius = node(0)->radius();
    QTest::mouseClick(form->zoomInButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(node(0)->radius(), radius / 1.1f);
    EXPECT_FLOAT_EQ(form->Axes->scaleX(), 1 / 1.1f);
    EXPECT_FLOAT_EQ(form->Axes->scaleY(), 1 / 1.1f);
}

// A delta of -120 is one notch in, and 120 is one notch out. The same turn over panels, the status
// bar or the grid field leaves the scale and ZoomStep at their values.
TEST_F(ZoomTest, WheelZoomsOnlyOverTheViewport) {
    wheel(viewer, -120); // towards the user
    EXPECT_FLOAT_EQ(scale(), 1.1f);
    wheel(viewer, 120); // away from the user
    EXPECT_FLOAT_EQ(scale(), 1.0f);

    for (QWidget* elsewhere : std::initializer_list<QWidget*>{
             form->geometryPanel, form->sectionsTitle, form->StatusBar, form->GridXX}) {
        wheel(elsewhere, -120);
        EXPECT_FLOAT_EQ(scale(), 1.0f) << elsewhere->metaObject()->className();
        EXPECT_EQ(form->ZoomStep, 0);
    }
}

// Partial deltas add up, so two turns of -60 make one notch. A delta of 240 is two notches, and
// each one steps from the current scale: 1.1 - 0.1 = 1.0, then 1.0 - 0.1 = 0.9.
TEST_F(ZoomTest, WheelTurnIsSpentInWholeNotches) {
    wheel(viewer, -60);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    wheel(viewer, -60);
    EXPECT_FLOAT_EQ(scale(), 1.1f);
    wheel(viewer, 240); // two notches away in one message: out twice
    EXPECT_FLOAT_EQ(scale(), 0.9f);
}

// From 0.0105 the step is 0.001, which gives 0.0095. Below 0.01 the wheel no longer zooms out.
// Zooming in from 0.0095 uses that scale's step of 0.0001, which gives 0.0096.
TEST_F(ZoomTest, WheelStopsZoomingOutAtOneHundredth) {
    viewer->setSceneScale(0.0105f);
    wheel(viewer, 120);
    EXPECT_FLOAT_EQ(scale(), 0.0095f);
    wheel(viewer, 120);
    EXPECT_FLOAT_EQ(scale(), 0.0095f);
    wheel(viewer, -120);
    EXPECT_FLOAT_EQ(scale(), 0.0096f);
}

// The wheel keeps the bar selected but puts it back in ElementColor. The zoom-in, zoom-out and
// zoom-all buttons empty the selection as well.
TEST_F(ZoomTest, CommandsEmptyTheSelectionAndTheWheelKeepsIt) {
    drawBar(0, 0, 10, 0);
    selectFirstBar();
    wheel(viewer, -120);
    ASSERT_EQ(form->Selection->count(), 1);
    EXPECT_EQ(bar(0)->color(), form->ElementColor); // shown in its normal colour, still selected

    for (TToolButton* command : {form->zoomInButton, form->zoomOutButton, form->zoomAllButton}) {
        selectFirstBar();
        QTest::mouseClick(command, Qt::LeftButton);
        EXPECT_TRUE(form->Selection->isEmpty()) << command->text().toStdString();
        EXPECT_EQ(bar(0)->color(), form->ElementColor);
    }
}

// Without nodes there is nothing to fit, so the scale and the pan keep their starting values.
TEST_F(ZoomTest, ZoomAllWithoutNodesChangesNothing) {
    QTest::mouseClick(form->zoomAllButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(pan(), QVector3D());
}

// A single node has no extent. The pan becomes its negated position, (7, -3) → (-7, 3), and the
// scale is kept.
TEST_F(ZoomTest, ZoomAllCentresASingleNodeAtTheSameScale) {
    AddNode(QVector3D(7, -3, 0), ++form->NodeCounter);
    QTest::mouseClick(form->zoomAllButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(pan(), QVector3D(-7, 3, 0));
}

// The bar's box runs from (2, 0) to (2, 30). The pan negates its centre (2, 15), and the 30 units
// are scaled to fill the viewer height divided by 1.2. The axes and node radius are then resized
// for the new scale, as they are after a step.
TEST_F(ZoomTest, ZoomAllFitsAVerticalLineToItsHeight) {
    drawBar(2, 0, 2, 30);
    QTest::mouseClick(form->zoomAllButton, Qt::LeftButton);
    EXPECT_EQ(pan(), QVector3D(-2, -15, 0));
    const QPoint middle = pixelOf(2, 15);
    EXPECT_NEAR(middle.x(), viewer->width() / 2.0, 1);
    EXPECT_NEAR(middle.y(), viewer->height() / 2.0, 1);
    const int span = pixelOf(2, 0).y() - pixelOf(2, 30).y();
    EXPECT_NEAR(span, viewer->height() / 1.2, 1);
    EXPECT_FLOAT_EQ(form->Axes->scaleX(), 1 / scale());
    EXPECT_FLOAT_EQ(node(0)->radius(), 0.3f / scale());

    // The next step starts from the fitted scale.
    const float fitted = scale();
    // The step comes from the fitted scale's leading digit. It is at most a tenth of that scale,
    // so the new scale stays below fitted × 1.11.
    QTest::mouseClick(form->zoomInButton, Qt::LeftButton);
    EXPECT_GT(scale(), fitted);
    EXPECT_LT(scale(), fitted * 1.11f);
}

// The box is 100 wide and 10 high. The width needs the smaller scale, so it fills the viewer width
// divided by 1.2, and the height comes out smaller than its share.
TEST_F(ZoomTest, ZoomAllFitsTheTighterDirection) {
    drawBar(-50, 0, 50, 10);
    QTest::mouseClick(form->zoomAllButton, Qt::LeftButton);
    const int width = pixelOf(50, 0).x() - pixelOf(-50, 0).x();
    const int height = pixelOf(0, 0).y() - pixelOf(0, 10).y();
    EXPECT_NEAR(width, viewer->width() / 1.2, 1);
    EXPECT_LT(height, viewer->height() / 1.2);
}

// Nodes that all lie on one point have no extent: a fit would make the scale infinite.
TEST_F(ZoomTest, ZoomAllOfCoincidingNodesOnlyCentresThem) {
    // Two nodes at one point give a box with zero width and height.
    AddNode(QVector3D(4, 4, 0), ++form->NodeCounter);
    AddNode(QVector3D(4, 4, 0), ++form->NodeCounter);
    QTest::mouseClick(form->zoomAllButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(pan(), QVector3D(-4, -4, 0));
}

} // namespace
