// Number labels, the grid, the background schemes and the View items.
#include "ViewportFixture.h"

#include "model/TextOut.h"
#include "scene/DirectLayer.h"

#include <QMenu>
#include <QTimer>

namespace {

using korv::scene::Color;

const Color Red{1, 0, 0, 1};

class LayersTest : public ViewportTest {
protected:
    // A column of bars, zoomed to fit, as the viewer paints it: the heights of the runs of rows
    // where bar numbers (blue) show right of the column, one run for each label drawn as long as
    // no two labels overlap.
    std::vector<int> barLabelRuns(int bars, float length) {
        for (int i = 0; i < bars; ++i)
            drawBar(0, float(i) * length, 0, float(i + 1) * length);
        form->zoomAll();
        const QImage picture = viewer->snapshot();
        const int left = pixelOf(0, 0).x();
        std::vector<int> runs;
        int run = 0;
        for (int y = 0; y < picture.height(); ++y) {
            bool blue = false;
            for (int x = left; x < left + 50 && !blue; ++x)
                blue = qBlue(picture.pixel(x, y)) - qRed(picture.pixel(x, y)) > 100;
            if (blue) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
        return runs;
    }

    // The digits of the 10-pixel font, with a row of antialiasing.
    static constexpr int labelRows = 10;
};

TEST_F(LayersTest, LabelsShowListPositionsAfterADeletion) {
    drawBar(0, 0, 10, 0);
    drawBar(10, 0, 10, 20);
    form->DelNodeLine(bar(0));

    RecordingCanvas nodeLabels;
    form->drawNodeNumbers(nodeLabels);
    ASSERT_EQ(nodeLabels.texts.size(), 2u);
    EXPECT_EQ(nodeLabels.texts[0].text, "    1"); // node number 2
    EXPECT_EQ(nodeLabels.texts[0].at, TextRasterPosition(scale(), 10, 0, 0));
    EXPECT_EQ(nodeLabels.texts[1].text, "    2"); // node number 3
    EXPECT_EQ(nodeLabels.texts[0].color, (Color{0, 0, 0, 1}));

    RecordingCanvas barLabels;
    form->drawBarNumbers(barLabels);
    ASSERT_EQ(barLabels.texts.size(), 1u);
    EXPECT_EQ(barLabels.texts[0].text, "    1"); // bar number 2
    EXPECT_EQ(barLabels.texts[0].at, TextRasterPosition(scale(), 10, 10, 0));
    EXPECT_EQ(barLabels.texts[0].color, (Color{0, 0, 1, 1}));
}

TEST_F(LayersTest, SpreadBarNumbersAreAllDrawn) {
    const std::vector<int> runs = barLabelRuns(5, 10);
    ASSERT_EQ(runs.size(), 5u);
    for (const int rows : runs)
        EXPECT_LE(rows, labelRows);
}

TEST_F(LayersTest, CrowdedBarNumbersAreThinnedSoThatNoTwoOverlap) {
    // A few pixels a bar, where a label is more than ten pixels high.
    const std::vector<int> runs = barLabelRuns(150, 1);
    EXPECT_GT(runs.size(), 10u);
    EXPECT_LT(runs.size(), 75u);
    for (const int rows : runs)
        EXPECT_LE(rows, labelRows);
}

TEST_F(LayersTest, GridHasAPointAtEveryVisibleMultiple) {
    form->DirectGroup->setX(7); // panned: the grid stays on the model's multiples
    RecordingCanvas grid;
    form->drawGrid(grid);
    ASSERT_FALSE(grid.points.empty());
    const QVector3D low = viewer->screenToWorld(QPointF(0, viewer->height())) - pan();
    const QVector3D high = viewer->screenToWorld(QPointF(viewer->width(), 0)) - pan();
    const int columns = int(std::floor(high.x() / 5) - std::ceil(low.x() / 5)) + 1;
    const int rows = int(std::floor(high.y() / 5) - std::ceil(low.y() / 5)) + 1;
    EXPECT_GE(int(grid.points.size()), columns * rows);
    EXPECT_LE(int(grid.points.size()), (columns + 1) * (rows + 1));
    for (const QVector3D& point : grid.points) {
        EXPECT_EQ(std::fmod(point.x(), 5.0f), 0.0f);
        EXPECT_EQ(std::fmod(point.y(), 5.0f), 0.0f);
    }
}

TEST_F(LayersTest, GridSpacingThatIsNotAPositiveNumber) {
    // Points closer than 3 pixels are not drawn: that direction collapses onto its axis too,
    // and the other direction is still drawn.
    for (const char* text : {"", "abc", "0.001"}) {
        form->GridXX->setText(text);
        RecordingCanvas grid;
        form->drawGrid(grid);
        ASSERT_GT(grid.points.size(), 1u) << text;
        for (const QVector3D& point : grid.points)
            EXPECT_EQ(point.x(), 0.0f) << text;
    }
    EXPECT_EQ(form->GridXX->text(), "0.001");
}

TEST_F(LayersTest, SpacingFieldsAreEditableAfterAClickUntilTheViewport) {
    QTest::mouseClick(form->GridXX, Qt::LeftButton);
    EXPECT_FALSE(form->GridXX->isReadOnly());
    form->GridXX->setFocus();
    form->GridXX->selectAll();
    QTest::keyClicks(form->GridXX, "-2x.5");
    EXPECT_EQ(form->GridXX->text(), "2.5");
    EXPECT_TRUE(form->redrawPump->isActive());
    QTest::mouseMove(viewer, QPoint(100, 100));
    EXPECT_TRUE(form->GridXX->isReadOnly());
    EXPECT_TRUE(form->GridYY->isReadOnly());
}

TEST_F(LayersTest, BlackBackgroundKeepsTheSelectionRed) {
    drawBar(0, 0, 10, 0);
    drawBar(10, 0, 20, 0);
    drawBar(20, 0, 30, 0);
    form->Selection.emplace();
    for (int i : {0, 1}) {
        form->Selection->append(bar(i));
        bar(i)->Rescale(Red, scale());
    }

    form->blackBackgroundItem->trigger();
    EXPECT_TRUE(form->blackBackgroundItem->isChecked());
    EXPECT_FALSE(form->whiteBackgroundItem->isChecked());
    EXPECT_EQ(form->BackColor, 0u);
    EXPECT_EQ(viewer->backgroundColor(), QColor(Qt::black));
    EXPECT_EQ(bar(0)->color(), Red);
    EXPECT_EQ(bar(1)->color(), Red);
    EXPECT_EQ(bar(2)->color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(node(0)->diffuse(), (Color{1, 1, 0, 1}));
    EXPECT_EQ(form->ForeColor.R, 1);

    // Chosen again it does nothing: the wheel took the red off and it stays off.
    wheel(viewer, -120);
    form->blackBackgroundItem->trigger();
    EXPECT_EQ(bar(0)->color(), (Color{1, 1, 1, 1}));

    form->whiteBackgroundItem->trigger();
    EXPECT_EQ(viewer->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(bar(0)->color(), Red);
    EXPECT_EQ(bar(2)->color(), (Color{0.4f, 0.4f, 0.4f, 1}));
    EXPECT_EQ(node(0)->diffuse(), (Color{0, 0, 0, 1}));
}

TEST_F(LayersTest, ViewItemsShowAndHideTheirLayers) {
    const struct {
        TMenuItem* item;
        korv::scene::Object* layer;
    } items[] = {{form->showNodesItem, form->Nodes},
                 {form->showBarsItem, form->Elements},
                 {form->showNodeNumbersItem, form->NNumber},
                 {form->showBarNumbersItem, form->ENumber},
                 {form->showSupportsItem, form->Vinculacao},
                 {form->showHingesItem, form->Rotula},
                 {form->showNodalLoadsItem, form->NLoad},
                 {form->showDistributedLoadsItem, form->DLoad},
                 {form->showBarOrientationItem, form->MemberOrientation}};
    for (const auto& i : items) {
        i.item->trigger();
        EXPECT_FALSE(i.item->isChecked());
        EXPECT_FALSE(i.layer->visible()) << i.item->text().toStdString();
        i.item->trigger();
        EXPECT_TRUE(i.layer->visible()) << i.item->text().toStdString();
    }
}

TEST_F(LayersTest, RectanglePickRestoresLayersAsTheControlsSay) {
    drawBar(0, 0, 10, 0);
    form->showNodeNumbersItem->trigger(); // "Número dos Nós" off
    click(pixelOf(-5, 5));
    moveTo(pixelOf(15, -5));
    click(pixelOf(15, -5));
    EXPECT_FALSE(form->NNumber->visible());
    EXPECT_TRUE(form->ENumber->visible());
    EXPECT_TRUE(form->Axes->visible());
    EXPECT_FALSE(form->XYGrid->visible());
    EXPECT_EQ(bar(0)->color(), Red);
}

} // namespace
