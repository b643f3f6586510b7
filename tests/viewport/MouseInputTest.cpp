// The pointer over the viewport: readout, hover information, snapping, panning, rectangle picks,
// the line tools and the cursor overlay.
#include "ViewportFixture.h"

#include "viewport/EventHook.h"
#include "viewport/Pointer.h"
#include "viewport/StatusTexts.h"

#include <QCursor>
#include <QPaintEvent>
#include <QScreen>
#include <set>

namespace {

class MouseInputTest : public ViewportTest {
protected:
    QString readout() const { return form->StatusBar->Panel(0); }
    QString hoverText() const { return form->StatusBar->Panel(1); }
    QPoint cursor() const { return {form->CursorX, form->CursorY}; }
    QPoint systemPointer() const { return viewer->mapFromGlobal(QCursor::pos()); }
    QVector3D hover() const { return {form->HoverX, form->HoverY, form->HoverZ}; }
    // Pixels for a distance in model units at the current zoom.
    int pixels(double units) const { return int(std::lround(units / unit())); }

    // The nodes and bars of the selection, other hits passed over.
    std::set<const korv::scene::Object*> selectedModel() const {
        std::set<const korv::scene::Object*> objects;
        for (int i = 0; form->Selection && i < form->Selection->count(); ++i) {
            const korv::scene::Object* hit = form->Selection->hit(i);
            if (hit && (hit->parent() == form->Nodes || hit->parent() == form->Elements))
                objects.insert(hit);
        }
        return objects;
    }
    void pickRectangle(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers keys = {}) {
        click(from);
        moveTo(to);
        click(to, keys);
    }
    void gridSnapWithLine() {
        QTest::mouseClick(form->gridButton, Qt::LeftButton);     // "Grid"
        QTest::mouseClick(form->gridSnapButton, Qt::LeftButton); // " Snp Grd"
        QTest::mouseClick(form->lineButton, Qt::LeftButton);     // "Linha"
        ASSERT_TRUE(form->gridSnapButton->isChecked());
    }
};

TEST_F(MouseInputTest, ReadoutFollowsThePointerInModelCoordinates) {
    // The pan is set so that pixel column 100 lies on the model's Y axis.
    const QPoint onAxis(100, 80);
    form->DirectGroup->setX(viewer->screenToWorld(QPointF(onAxis)).x());
    moveTo(onAxis);
    EXPECT_TRUE(readout().startsWith(" X = 0.00000000 | Y = ")) << readout().toStdString();
    const QPoint next(140, 120);
    moveTo(next);
    const QVector3D model = modelAt(next);
    EXPECT_EQ(readout(), CoordinateText(model.x(), model.y()));
    EXPECT_EQ(cursor(), next);
    EXPECT_TRUE(form->GridXX->isReadOnly());
}

TEST_F(MouseInputTest, HoverTellsWhatLiesUnderThePointer) {
    drawBar(-30, 10, 20, 10);
    drawBar(30, -20, 30, -5);
    TElement* beam = bar(0);
    const struct {
        const char* material;
        const char* section;
        const char* shown;
    } bars[] = {{"Aço", "", "Material: Aço"},
                {"Aço", "I200", "Material: Aço | Seção: I200"},
                {"", "I200", "Seção: I200"}};
    for (const auto& b : bars) {
        beam->RWMat = b.material;
        beam->RWSec = b.section;
        moveTo(pixelOf(-10, -30));
        moveTo(pixelOf(-20, 10));
        EXPECT_EQ(hoverText(), b.shown);
    }

    // Above the bar, from its start: the local load plane, the global one over the middle, then
    // the temperature plane.
    beam->RWLGlobal = QStringList{"G1", "G2"};
    beam->RWLLocal = QStringList{"L1"};
    beam->RWLTemp = QStringList{"T1", "T2"};
    beam->ShowLoadPlanes();
    const struct {
        double x;
        const char* shown;
    } planes[] = {{-21, "L1"}, {-5, "G1,G2"}, {12, "T1,T2"}};
    for (const auto& plane : planes) {
        moveTo(pixelOf(plane.x, 12));
        EXPECT_EQ(hoverText(), plane.shown) << plane.x;
    }

    TNode* support = node(2);
    support->RWFList = QStringList{"P1", "P2"};
    support->ShowLoadSymbols(true);
    moveTo(pixelOf(28, -20)); // the arrow of the horizontal force, left of the node
    EXPECT_EQ(hoverText(), "P1,P2");

    moveTo(pixelOf(-30, 10)); // a node
    EXPECT_EQ(hoverText(), "");
    moveTo(pixelOf(-10, -30)); // nothing
    EXPECT_EQ(hoverText(), "");
}

TEST_F(MouseInputTest, GridSnapHoldsUntilHalfASpacing) {
    gridSnapWithLine();
    const QPoint origin = pixelOf(0, 0);
    click(origin); // the line starts on the grid point
    ASSERT_TRUE(form->modes.lineStarted);
    EXPECT_EQ(cursor(), origin);

    moveTo(origin + QPoint(pixels(2), 0));
    EXPECT_EQ(cursor(), origin);
    EXPECT_EQ(hover(), QVector3D(0, 0, 0));
    EXPECT_EQ(readout(), " X = 0.00000000 | Y = 0.00000000");
    EXPECT_EQ(form->LineBase->vertex(1), QVector3D(0, 0, 0));

    moveTo(origin + QPoint(pixels(3), 0));
    const QPoint next = pixelOf(5, 0);
    EXPECT_EQ(cursor(), next);
    EXPECT_EQ(systemPointer(), next);
    EXPECT_EQ(hover(), QVector3D(5, 0, 0));
    EXPECT_EQ(readout(), " X = 5.00000000 | Y = 0.00000000");
    EXPECT_EQ(form->LineBase->vertex(1), QVector3D(5, 0, 0));
}

TEST_F(MouseInputTest, NothingSnapsWithTheMouseTool) {
    gridSnapWithLine();
    QTest::mouseClick(form->pickButton, Qt::LeftButton); // "Mouse"
    const QPoint off = pixelOf(0, 0) + QPoint(pixels(2), pixels(1));
    moveTo(off);
    EXPECT_EQ(cursor(), off);
    EXPECT_EQ(hover(), modelAt(off));
}

TEST_F(MouseInputTest, GridSpacingOfZeroTurnsGridSnappingOff) {
    gridSnapWithLine();
    form->GridYY->setText("");
    EXPECT_EQ(form->GridYY->text(), "0");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QPoint off = pixelOf(0, 0) + QPoint(pixels(2), pixels(1));
    moveTo(off);
    EXPECT_EQ(cursor(), off);
    EXPECT_EQ(hover(), modelAt(off));
}

// A spacing far beyond the model leaves the axis as the only grid line within reach: snapped
// points land on it, never at a coordinate that no node could hold.
TEST_F(MouseInputTest, HugeGridSpacingSnapsOntoTheAxis) {
    const struct {
        QString text;
        float x; // of both snapped ends
    } cases[] = {
        {"5", 5.0f},
        {"340282346638528859811704183484516925440", 0.0f}, // the largest float
        {"340282346638528897590636046441678635008", 0.0f}, // the next double
        {"340282366920938463463374607431768211456", 0.0f}, // 2^128
        {"1" + QString(39, '0'), 0.0f},
    };
    gridSnapWithLine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QTest::mouseClick(form->GridXX, Qt::LeftButton);
        QTest::keyClick(form->GridXX, Qt::Key_End);
        QTest::keyClick(form->GridXX, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(form->GridXX, c.text);
        ASSERT_EQ(form->GridXX->text(), c.text);
        moveTo(pixelOf(-20, -20));
        click(pixelOf(3, 0));
        moveTo(pixelOf(4, 10));
        EXPECT_EQ(readout(), CoordinateText(c.x, 10));
        click(pixelOf(4, 10));
        ASSERT_EQ(ElementList->Count(), 1);
        for (int k : {0, 1})
            EXPECT_EQ(node(k)->x(), c.x) << k;
        EXPECT_EQ(node(1)->y(), 10.0f);
        form->DelNodeLine(bar(0));
    }
}

TEST_F(MouseInputTest, NodeSnapPullsTheOverlayOntoANearbyNode) {
    drawBar(0, 0, 10, 0);
    QTest::mouseClick(form->nodeSnapButton, Qt::LeftButton); // "Snp Pt"
    QTest::mouseClick(form->lineButton, Qt::LeftButton);     // "Linha"
    const QPoint nodePixel = pixelOf(10, 0);
    const int radius = int(std::ceil(node(1)->radius() / unit()));

    moveTo(nodePixel + QPoint(0, 5)); // the square's edge passes through the node's centre
    EXPECT_EQ(cursor(), nodePixel);
    EXPECT_EQ(systemPointer(), nodePixel);
    EXPECT_EQ(hover(), QVector3D(10, 0, 0));
    EXPECT_EQ(readout(), " X = 10.00000000 | Y = 0.00000000");
    EXPECT_EQ(form->LineBase->vertex(0), QVector3D(10, 0, 0));

    const QPoint away = nodePixel + QPoint(0, 5 + radius + 2);
    moveTo(away);
    EXPECT_EQ(cursor(), away);
    EXPECT_EQ(hover(), modelAt(away));
}

// Nodes four pixels apart, closer than the snap square is wide: the pointer goes onto the node
// drawn nearest to it (of two as near, the later-drawn one, first in the pick list) and stays
// there. The pointer's warp makes a move of its own, which must find the same node, or the
// pointer would walk on from node to node.
TEST_F(MouseInputTest, NodeSnapTakesTheNearestOfCloseNodes) {
    const float spacing = float(4 * unit());
    for (int i = 0; i < 3; ++i)
        drawBar(i * spacing, 0, (i + 1) * spacing, 0);
    QTest::mouseClick(form->nodeSnapButton, Qt::LeftButton); // "Snp Pt"
    QTest::mouseClick(form->lineButton, Qt::LeftButton);     // "Linha"
    std::vector<QPoint> moves;
    QObject::connect(viewer, &korv::scene::Viewer::mouseMoved,
                     [&](QMouseEvent* event) { moves.push_back(event->position().toPoint()); });
    const auto nodePixel = [&](int k) { return pixelOf(node(k)->x(), node(k)->y()); };
    ASSERT_EQ(nodePixel(2) - nodePixel(1), QPoint(4, 0));

    const struct {
        QPoint pointer;
        int nearest;
    } cases[] = {
        {nodePixel(0) + QPoint(-1, 2), 0},
        {nodePixel(1) + QPoint(1, -2), 1},
        {nodePixel(1) + QPoint(2, 1), 2}, // as near to node 1 as to node 2
        {nodePixel(3) + QPoint(2, 1), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nearest);
        moveTo(pixelOf(0, 20)); // away from every node
        moves.clear();
        moveTo(c.pointer);
        QApplication::processEvents();
        const QPoint target = nodePixel(c.nearest);
        EXPECT_EQ(moves, (std::vector<QPoint>{c.pointer, target}));
        EXPECT_EQ(cursor(), target);
        EXPECT_EQ(systemPointer(), target);
        EXPECT_EQ(hover(), node(c.nearest)->position());
        EXPECT_EQ(form->LineBase->vertex(1), node(c.nearest)->position());
    }
}

TEST_F(MouseInputTest, RightButtonDragPans) {
    const QPoint from(200, 200);
    const QPoint to(230, 180);
    moveTo(from);
    SetRectangleStarted(*form, true);
    const QVector3D shift =
        viewer->screenToWorld(QPointF(to)) - viewer->screenToWorld(QPointF(from));
    QTest::mousePress(viewer, Qt::RightButton, {}, from);
    QTest::mouseMove(viewer, to);
    QTest::mouseRelease(viewer, Qt::RightButton, {}, to);
    EXPECT_EQ(pan(), shift);
    EXPECT_FALSE(form->ZRect->visible());
    EXPECT_EQ(cursor(), to);
}

// A pan scrolls what the window shows and draws only the strip it uncovers: after each move the
// window shows what a whole frame of the panned view draws, with the grid, the labels, a rubber
// band and the overlay. The pan moves the model by a float shift of its units, so a fresh frame
// puts it up to a millionth of a pixel away from whole pixels: a point or an edge that lies on a
// pixel boundary may land one pixel over. A strip left undrawn or drawn in the wrong place would
// differ along its whole length.
TEST_F(MouseInputTest, APanShowsAWholeFrameOfThePannedView) {
    drawBar(-20, 0, 0, 0);
    drawBar(0, 0, 0, 15);
    drawBar(0, 15, 25, -10);
    gridSnapWithLine();
    click(pixelOf(-20, 0));
    QPoint at(250, 200);
    moveTo(at);
    QTest::mousePress(viewer, Qt::RightButton, {}, at);
    const QRect area(viewer->mapTo(form, QPoint()), viewer->size());
    for (const QPoint step : {QPoint(3, 0), QPoint(0, -7), QPoint(-40, 25), QPoint(1, 1)}) {
        at += step;
        QTest::mouseMove(viewer, at);
        QApplication::processEvents();
        const QImage shown =
            viewer->screen()
                ->grabWindow(form->winId(), area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage whole = viewer->snapshot();
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = whole.pixel(x, y);
                differing += std::abs(qRed(a) - qRed(b)) > 8 ||
                             std::abs(qGreen(a) - qGreen(b)) > 8 ||
                             std::abs(qBlue(a) - qBlue(b)) > 8;
            }
        EXPECT_LT(differing, 200) << step.x() << ", " << step.y();
    }
    QTest::mouseRelease(viewer, Qt::RightButton, {}, at);
}

TEST_F(MouseInputTest, RectanglePicksTheSameInEitherDirection) {
    drawBar(-20, 0, 0, 0);
    drawBar(0, 0, 20, 0);
    drawBar(0, 25, 20, 25);
    const QPoint topLeft = pixelOf(-25, 5);
    const QPoint bottomRight = pixelOf(5, -5);

    pickRectangle(topLeft, bottomRight);
    // The second bar starts inside the rectangle; the third lies wholly outside it.
    const std::set<const korv::scene::Object*> expected = {node(0), node(1), bar(0), bar(1)};
    EXPECT_EQ(selectedModel(), expected);
    EXPECT_EQ(bar(0)->color(), (korv::scene::Color{1, 0, 0, 1}));
    EXPECT_FALSE(form->ZRect->visible());

    pickRectangle(bottomRight, topLeft);
    EXPECT_EQ(selectedModel(), expected);

    pickRectangle(pixelOf(-40, -20), pixelOf(-30, -30)); // empty space
    EXPECT_TRUE(selectedModel().empty());
    EXPECT_EQ(bar(0)->color(), form->ElementColor);
}

TEST_F(MouseInputTest, ShiftAddsToTheSelectionAndCtrlShiftReplacesIt) {
    drawBar(-20, 0, 0, 0);
    drawBar(10, 20, 30, 20);
    pickRectangle(pixelOf(-25, 5), pixelOf(-10, -5));
    ASSERT_EQ(selectedModel(), (std::set<const korv::scene::Object*>{node(0), bar(0)}));

    pickRectangle(pixelOf(5, 25), pixelOf(35, 15), Qt::ShiftModifier);
    EXPECT_EQ(selectedModel(),
              (std::set<const korv::scene::Object*>{node(0), bar(0), node(2), node(3), bar(1)}));
    EXPECT_EQ(bar(0)->color(), (korv::scene::Color{1, 0, 0, 1}));
    EXPECT_EQ(bar(1)->color(), (korv::scene::Color{1, 0, 0, 1}));

    pickRectangle(pixelOf(5, 25), pixelOf(35, 15), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(selectedModel(), (std::set<const korv::scene::Object*>{node(2), node(3), bar(1)}));
    EXPECT_EQ(bar(0)->color(), form->ElementColor);
}

// A rectangle of no height picks what lies on its one-pixel strip.
TEST_F(MouseInputTest, FlatRectanglePicksItsStrip) {
    drawBar(0, -20, 0, 20);
    drawBar(10, -20, 10, 20);
    pickRectangle(pixelOf(-5, 0), pixelOf(5, 0));
    EXPECT_EQ(selectedModel(), (std::set<const korv::scene::Object*>{bar(0)}));
}

TEST_F(MouseInputTest, OnlyTheLeftButtonDraws) {
    QTest::mouseClick(form->lineButton, Qt::LeftButton); // "Linha"
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        click(pixelOf(0, 0), {}, button);
        EXPECT_FALSE(form->modes.lineStarted);
    }
    click(pixelOf(0, 0));
    EXPECT_TRUE(form->modes.lineStarted);
}

TEST_F(MouseInputTest, ResultViewOnlyPans) {
    form->modes.view = View::Results;
    QTest::mouseClick(form->lineButton, Qt::LeftButton); // "Linha"
    click(pixelOf(0, 0));
    click(pixelOf(10, 0));
    EXPECT_FALSE(form->modes.lineStarted);
    EXPECT_EQ(NodeList->Count(), 0);
    EXPECT_EQ(readout(), "");

    const QPoint from(200, 200);
    moveTo(from);
    QTest::mousePress(viewer, Qt::RightButton, {}, from);
    QTest::mouseMove(viewer, from + QPoint(20, 0));
    QTest::mouseRelease(viewer, Qt::RightButton);
    EXPECT_NEAR(pan().x(), 20 * unit(), 1e-5);
}

TEST_F(MouseInputTest, LineToolDrawsOnTheSecondClick) {
    gridSnapWithLine();
    click(pixelOf(0, 0));
    click(pixelOf(0, 0)); // the same snapped point: a segment of no length
    EXPECT_EQ(NodeList->Count(), 0);
    EXPECT_FALSE(form->modes.lineStarted);
    EXPECT_EQ(form->LineBase->vertex(1), QVector3D());

    click(pixelOf(0, 0));
    click(pixelOf(10, 5));
    ASSERT_EQ(ElementList->Count(), 1);
    EXPECT_EQ(node(0)->position(), QVector3D(0, 0, 0));
    EXPECT_EQ(node(1)->position(), QVector3D(10, 5, 0));
    EXPECT_EQ(form->LineBase->vertex(0), QVector3D());
}

TEST_F(MouseInputTest, PolylineChainsUntilEsc) {
    gridSnapWithLine();
    QTest::mouseClick(form->polylineButton, Qt::LeftButton); // "PLinha"
    click(pixelOf(0, 0));
    click(pixelOf(10, 0));
    click(pixelOf(10, 10));
    ASSERT_EQ(ElementList->Count(), 2);
    ASSERT_EQ(NodeList->Count(), 3);
    EXPECT_EQ(bar(0)->RWNodeF, bar(1)->RWNodeI); // the middle node is shared
    EXPECT_TRUE(form->modes.lineStarted);
    EXPECT_EQ(form->LineBase->vertex(0), QVector3D(10, 10, 0));

    key(Qt::Key_Escape);
    EXPECT_FALSE(form->modes.lineStarted);
    EXPECT_EQ(form->LineBase->vertex(0), QVector3D());
    click(pixelOf(20, 10)); // starts afresh
    EXPECT_EQ(ElementList->Count(), 2);
}

TEST_F(MouseInputTest, OverlayIsDrawnUnlessTheAnalysisRuns) {
    const QPoint at(150, 150);
    moveTo(at);
    EXPECT_EQ(viewer->snapshot().pixelColor(at), QColor(255, 0, 0));
    EXPECT_EQ(viewer->snapshot().pixelColor(at + QPoint(10, 0)), QColor(0, 0xDD, 0));
    form->HideCursor = true;
    EXPECT_EQ(viewer->snapshot().pixelColor(at), QColor(Qt::white));
}

} // namespace

namespace {

// A move repaints what it moved, in one paint: the overlay where it was and where it is, the
// rubber band before and after; a pan repaints everything.
TEST_F(MouseInputTest, MoveRepaintsWhatMoved) {
    QRegion painted;
    int paints = 0;
    EventHook::Install(viewer, QEvent::Paint, [&painted, &paints](QEvent* event) {
        painted += static_cast<QPaintEvent*>(event)->region();
        ++paints;
        return false;
    });
    QTest::mouseClick(form->lineButton, Qt::LeftButton); // "Linha"
    click(QPoint(100, 100));
    QApplication::processEvents();
    painted = QRegion();
    paints = 0;

    const QPoint to(300, 250);
    moveTo(to);
    QApplication::processEvents();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(painted.contains(QPoint(100 + 10, 100 - 10)));
    EXPECT_TRUE(painted.contains(to + QPoint(-10, 10)));
    EXPECT_TRUE(painted.contains(QPoint(200, 175))); // along the rubber band
    EXPECT_FALSE(painted.contains(QPoint(5, viewer->height() - 5)));

    painted = QRegion();
    QTest::mousePress(viewer, Qt::RightButton, {}, to);
    QTest::mouseMove(viewer, to + QPoint(5, 5));
    QTest::mouseRelease(viewer, Qt::RightButton);
    QApplication::processEvents();
    EXPECT_TRUE(painted.contains(QPoint(5, viewer->height() - 5)));
}

} // namespace
