// Result view and edit view of the main window, and the result drawings they show, driven by
// the window's own buttons, selector, scale control and View items.
#include "ResultViewFixture.h"

#include "analysis/ProcessingFatalError.h"
#include "analysis/ProgramEnd.h"
#include "app/controls/Panel.h"
#include "app/controls/SpinEdit.h"
#include "scene/Group.h"
#include "scene/Viewer.h"
#include "viewport/ViewerPixels.h"

#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace {

using korv::scene::Color;

class ResultViewTest : public ResultViewFixture {
protected:
    // A left mouse click on the button, as the user gives it.
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The selector's up arrow key, as the user changes the combination.
    void nextCombination() {
        // The key reaches the selector only while it has focus.
        Form1->combinationSelector->setFocus();
        QTest::keyClick(Form1->combinationSelector, Qt::Key_Up);
    }
    // The texts of the legend labels, largest first; the tests expect nine.
    QStringList legend() const {
        QStringList texts;
        for (QLabel* label : Form1->LV)
            texts.append(label->text());
        return texts;
    }
    // Every bar's vertices of one kind of result line, bar after bar.
    std::vector<QVector3D> allVertices(korv::scene::Lines* TElement::*line) const {
        // A bar whose line is empty adds nothing, so 6 vertices means both bars drew their three
        // points.
        std::vector<QVector3D> points;
        for (int i = 0; i < ElementList->Count(); ++i)
            for (const QVector3D& p : vertices(bar(i)->*line))
                points.push_back(p);
        return points;
    }
};

// The controls the two views switch, with their state in result view; edit view is the opposite.
struct Switched {
    const char* name;
    // True when the control is in its result view state; edit view must give false for every
    // entry.
    std::function<bool(const TForm1&)> inResultView;
};

std::vector<Switched> SwitchedControls() {
    // Visibility is taken relative to the main window, through a pointer to the window's member.
    const auto shown = [](auto member) -> std::function<bool(const TForm1&)> {
        return [member](const TForm1& f) { return (f.*member)->isVisibleTo(Form1); };
    };
    // These controls are disabled in result view and enabled in edit view.
    const auto disabled = [](auto member) -> std::function<bool(const TForm1&)> {
        return [member](const TForm1& f) { return !(f.*member)->isEnabled(); };
    };
    return {{"scaleSlider", shown(&TForm1::scaleSlider)},
            {"displacementXButton", shown(&TForm1::displacementXButton)},
            {"normalForceButton", shown(&TForm1::normalForceButton)},
            {"shearForceButton", shown(&TForm1::shearForceButton)},
            {"bendingMomentButton", shown(&TForm1::bendingMomentButton)},
            {"displacementYButton", shown(&TForm1::displacementYButton)},
            {"rotationButton", shown(&TForm1::rotationButton)},
            {"combinationBox", shown(&TForm1::combinationBox)},
            {"scaleBox", shown(&TForm1::scaleBox)},
            {"editStructureButton", shown(&TForm1::editStructureButton)},
            {"reportButton", shown(&TForm1::reportButton)},
            {"editStructureSeparator", shown(&TForm1::editStructureSeparator)},
            {"kindSeparator", shown(&TForm1::kindSeparator)},
            {"Legenda", shown(&TForm1::legend)},
            {"processButton", disabled(&TForm1::processButton)},
            {"importDxfButton", disabled(&TForm1::importDxfButton)},
            {"panelColumn", disabled(&TForm1::panelColumn)},
            {"combinationTableItem", disabled(&TForm1::combinationTableItem)},
            {"basicLoadCaseTableItem", disabled(&TForm1::basicLoadCaseTableItem)},
            {"FinalPosition", [](const TForm1& f) { return f.FinalPosition->visible(); }},
            {"Diagram", [](const TForm1& f) { return f.Diagram->visible(); }},
            {"ColorDiagram", [](const TForm1& f) { return f.ColorDiagram->visible(); }},
            {"result view", [](const TForm1& f) { return f.modes.view == View::Results; }}};
}

// Each predicate must equal resultView, so edit view means hidden, enabled, result groups
// invisible and the mode not Results.
void ExpectView(bool resultView) {
    for (const Switched& control : SwitchedControls())
        EXPECT_EQ(control.inResultView(*Form1), resultView) << control.name;
}

TEST_F(ResultViewTest, TheViewsSwitchTheResultControlsPanelsAndMenus) {
    Form1->ResultMode();
    ExpectView(true);
    EXPECT_EQ(Form1->legend->parentWidget(), Form1->panelColumn);
    EXPECT_EQ(Form1->legend->geometry(), Form1->geometryPanel->geometry())
        << "the legend fills the column over the open tool panel";
    // Result view opens the first tool panel, under the legend.
    EXPECT_EQ(Form1->OpenMenuIndex, 0) << "the first tool panel is opened";
    EXPECT_TRUE(Form1->importDxfItem->isEnabled()) << "neither view changes the menu item";

    click(Form1->editStructureButton); // "Editar Estrutura"
    ExpectView(false);
    EXPECT_EQ(Form1->legend->parentWidget(), Form1->panelColumn);
    EXPECT_TRUE(Form1->importDxfItem->isEnabled());

    // Again in edit view (New, Open): the same settings.
    Form1->EditMode();
    ExpectView(false);
}

TEST_F(ResultViewTest, EditViewKeepsTheDxfImportButtonLocked) {
    // Result view disables the import button whatever the lock; edit view re-enables it only when
    // unlocked, and neither view changes the lock flag.
    for (const bool locked : {false, true}) {
        Form1->dxfImportLocked = locked;
        Form1->ResultMode();
        EXPECT_FALSE(Form1->importDxfButton->isEnabled()) << locked;
        Form1->EditMode();
        EXPECT_EQ(Form1->importDxfButton->isEnabled(), !locked) << locked;
        EXPECT_EQ(Form1->dxfImportLocked, locked);
    }
}

TEST_F(ResultViewTest, EnteringResultViewStartsWithXDisplacementOfTheChosenCombination) {
    Form1->ResultMode();
    EXPECT_EQ(Form1->displayKind, DisplayKind::DisplacementX);
    EXPECT_TRUE(Form1->displacementXButton->isChecked());
    EXPECT_EQ(Form1->legendCaption->text(), "Deslocamento X");
    EXPECT_EQ(Form1->scaleBox->Caption(), " Fator de Escala: 1");

    // The user turns to the moment of combination 2 at a larger scale, edits, and runs again.
    click(Form1->bendingMomentButton);
    nextCombination();
    // Slider value 30 gives a scale factor of 3, a tenth of the position, as the caption checked
    // below shows.
    Form1->scaleSlider->setValue(30);
    EXPECT_EQ(Form1->displayKind, DisplayKind::BendingMoment);
    click(Form1->editStructureButton);
    EXPECT_EQ(Form1->displayKind, DisplayKind::BendingMoment) << "edit view keeps the kind";
    EXPECT_FALSE(allVertices(&TElement::RWDiagram).empty()) << "and the lines";
    Form1->ResultMode();

    // Entering result view resets the kind to X displacement but keeps the combination and the
    // slider.
    EXPECT_EQ(Form1->displayKind, DisplayKind::DisplacementX);
    EXPECT_TRUE(Form1->displacementXButton->isChecked());
    EXPECT_FALSE(Form1->bendingMomentButton->isChecked());
    EXPECT_EQ(Form1->combinationSelector->value(), 2);
    EXPECT_EQ(Form1->scaleSlider->value(), 30);
    EXPECT_EQ(Form1->scaleBox->Caption(), " Fator de Escala: 3");
    // Combination 2 (twice the values) displaced three times over.
    ExpectVertices(vertices(bar(1)->RWFinalPos), {{6, 4, 0}, {9, -8, 0}, {12, 4, 0}}, "beam");
    ExpectVertices(vertices(bar(0)->RWFinalPos), {{0, 0, 0}, {3, 2, 0}, {6, 4, 0}}, "column");
    EXPECT_TRUE(allVertices(&TElement::RWDiagram).empty());
}

// Force kinds leave the scale caption without a number, and the legend runs from 16 to 0 in nine
// steps of 2.
TEST_F(ResultViewTest, MomentDiagramWithColourLineAndLegend) {
    Form1->ResultMode();
    click(Form1->bendingMomentButton);

    EXPECT_EQ(Form1->legendCaption->text(), "Momento Fletor");
    EXPECT_EQ(Form1->scaleBox->Caption(), " Fator de Escala: ");
    EXPECT_EQ(legend(), (QStringList{"    16.00000", "    14.00000", "    12.00000", "    10.00000",
                                     "     8.00000", "     6.00000", "     4.00000", "     2.00000",
                                     "     0.00000"}));
    // At position 10 the largest moment, 16, stands 1/40 of the longest bar (6) away: a moment
    // of 1 is drawn 0.009375 away, on the left of each bar as seen from its start node.
    const float s = 0.009375f;
    // The column runs in +y, so its left is -x: moments 0, 4 and 8 lie 0, 4s and 8s to that side.
    ExpectVertices(vertices(bar(0)->RWDiagram), {{0, 0, 0}, {-4 * s, 2, 0}, {-8 * s, 4, 0}},
                   "column");
    // The beam runs in +x, so its left is +y.
    ExpectVertices(vertices(bar(1)->RWDiagram),
                   {{0, 4 + 8 * s, 0}, {3, 4 + 16 * s, 0}, {6, 4 + 8 * s, 0}}, "beam");
    // The start closing line runs from the bar end to the diagram end; at the column base the
    // moment 0 gives it no length.
    ExpectVertices(vertices(bar(0)->RWDBorderI), {{0, 0, 0}, {0, 0, 0}}, "column start");
    ExpectVertices(vertices(bar(0)->RWDBorderF), {{0, 4, 0}, {-8 * s, 4, 0}}, "column end");
    ExpectVertices(vertices(bar(1)->RWDBorderI), {{0, 4, 0}, {0, 4 + 8 * s, 0}}, "beam start");
    ExpectVertices(vertices(bar(1)->RWDBorderF), {{6, 4, 0}, {6, 4 + 8 * s, 0}}, "beam end");
    EXPECT_TRUE(allVertices(&TElement::RWDBorderM).empty());
    EXPECT_TRUE(allVertices(&TElement::RWFinalPos).empty());

    // The colour line runs along the bars just in front of them, 0 red to 16 blue.
    ExpectVertices(
        allVertices(&TElement::RWColorDiagram),
        {{0, 0, 0.01f}, {0, 2, 0.01f}, {0, 4, 0.01f}, {0, 4, 0.01f}, {3, 4, 0.01f}, {6, 4, 0.01f}},
        "colour line");
    // Column moments 0, 4 and 8 are t = 0, 1/4 and 1/2 of 0..16: red, yellow, green; beam 8, 16, 8
    // are green, blue, green.
    const std::vector<Color> colours = {{1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0},
                                        {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}};
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(bar(int(i / 3))->RWColorDiagram->vertexColor(int(i % 3)), colours[i]) << i;
}

TEST_F(ResultViewTest, EachKindButtonDrawsItsKind) {
    Form1->ResultMode();
    const struct {
        TToolButton* TForm1::*button;
        int kind;
        const char* caption;
        // The legend's first text, the kind's maximum in combination 1, e.g. uy peaks at 0 because
        // its only nonzero value is -2.
        const char* largest;
    } kinds[] = {{&TForm1::displacementXButton, -1, "Deslocamento X", "     1.00000"},
                 {&TForm1::displacementYButton, -2, "Deslocamento Y", "     0.00000"},
                 {&TForm1::rotationButton, -3, "Rotação Z", "     0.25000"},
                 {&TForm1::normalForceButton, 1, "Força Normal", "    -2.00000"},
                 {&TForm1::shearForceButton, 2, "Força Cortante", "     5.00000"},
                 {&TForm1::bendingMomentButton, 3, "Momento Fletor", "    16.00000"}};
    for (const auto& k : kinds) {
        click(Form1->*k.button);
        EXPECT_TRUE((Form1->*k.button)->isChecked()) << k.caption;
        for (const auto& other : kinds) {
            if (other.button != k.button) {
                // The kind buttons are exclusive: clicking one unchecks every other.
                EXPECT_FALSE((Form1->*other.button)->isChecked()) << k.caption;
            }
        }
        EXPECT_EQ(int(Form1->displayKind), k.kind);
        EXPECT_EQ(Form1->legendCaption->text(), k.caption);
        EXPECT_EQ(Form1->LV[0]->text(), k.largest) << k.caption;
        // Displacement kinds draw the deformed shape and force kinds the diagram, three points per
        // bar; the colour line is drawn for every kind.
        EXPECT_EQ(allVertices(&TElement::RWFinalPos).size(), k.kind < 0 ? 6u : 0u) << k.caption;
        EXPECT_EQ(allVertices(&TElement::RWDiagram).size(), k.kind > 0 ? 6u : 0u) << k.caption;
        EXPECT_EQ(allVertices(&TElement::RWColorDiagram).size(), 6u) << k.caption;
    }
    // Rotation: the shape is still that of ux and uy.
    click(Form1->rotationButton);
    // Combination 1 at factor 1: beam ux 1 and the middle uy -2 move (3, 4) to (4, 2).
    ExpectVertices(vertices(bar(1)->RWFinalPos), {{1, 4, 0}, {4, 2, 0}, {7, 4, 0}}, "beam");
}

TEST_F(ResultViewTest, SelectorAndScaleControlRedrawTheSameKind) {
    Form1->ResultMode();
    click(Form1->shearForceButton); // shear, combination 1
    const std::vector<QVector3D> first = vertices(bar(1)->RWDiagram);

    // Combination 2 doubles both the shear and its largest value, and the diagram scale maps that
    // largest value to the same offset, so the points are unchanged.
    nextCombination(); // combination 2: twice the shear at the same largest offset
    EXPECT_EQ(Form1->combinationSelector->value(), 2);
    EXPECT_EQ(Form1->legendCaption->text(), "Força Cortante");
    ExpectVertices(vertices(bar(1)->RWDiagram), first, "same picture, twice the values");
    EXPECT_EQ(Form1->LV[0]->text(), "    10.00000");

    // The scale control: dragged to the left end, the diagrams lie on the bars; the viewport
    // takes the keyboard.
    QSlider& scale = *Form1->scaleSlider;
    scale.setSliderPosition(0);
    EXPECT_EQ(scale.value(), 0);
    // Moving the slider hands keyboard focus to the viewport.
    EXPECT_TRUE(Form1->GLSceneViewer->hasFocus());
    EXPECT_EQ(Form1->legendCaption->text(), "Força Cortante");
    ExpectVertices(vertices(bar(1)->RWDiagram), {{0, 4, 0}, {3, 4, 0}, {6, 4, 0}}, "on the bar");
    ExpectVertices(vertices(bar(1)->RWDBorderF), {{6, 4, 0}, {6, 4, 0}}, "no length");

    click(Form1->displacementYButton); // uy at factor 0: the shape lies on the bars
    EXPECT_EQ(Form1->scaleBox->Caption(), " Fator de Escala: 0");
    ExpectVertices(vertices(bar(1)->RWFinalPos), {{0, 4, 0}, {3, 4, 0}, {6, 4, 0}}, "beam");
    scale.setSliderPosition(5);
    EXPECT_EQ(Form1->scaleBox->Caption(), " Fator de Escala: 0.5");
    // Position 5 gives factor 0.5: combination 2's beam ux 2 and middle uy -4 halve to 1 and -2.
    ExpectVertices(vertices(bar(1)->RWFinalPos), {{1, 4, 0}, {4, 2, 0}, {7, 4, 0}}, "beam");
}

TEST_F(ResultViewTest, SelectorBeyondTheCombinationTableDropsToItsLastCombination) {
    // A run with five combinations left the selector at 5; the table now holds three.
    setCombinationCount(5);
    // The value 5 is set while the table holds five, so the selector accepts it before the table
    // shrinks.
    Form1->combinationSelector->setValue(5);
    setCombinationCount(3);
    Form1->ResultMode();
    // Entering result view clamps the selector to the table's last combination.
    EXPECT_EQ(Form1->combinationSelector->value(), 3);
    // Combination 3 holds the values of combination 1 reversed.
    ExpectVertices(vertices(bar(1)->RWFinalPos), {{-1, 4, 0}, {2, 6, 0}, {5, 4, 0}}, "beam");
    EXPECT_EQ(legend().first(), "     0.00000");
    EXPECT_EQ(legend().last(), "    -1.00000");
}

TEST_F(ResultViewTest, BarsAndCombinationsWithoutResultsStayEmpty) {
    // A fourth combination whose run did not start, and a bar drawn after the run.
    setCombinationCount(4);
    // The third bar has no rows in the store, as if drawn after the run.
    AddElement(*(*NodeList)[0], *(*NodeList)[2], 3);
    Form1->ResultMode();
    EXPECT_EQ(vertices(bar(0)->RWFinalPos).size(), 3u);
    EXPECT_TRUE(vertices(bar(2)->RWFinalPos).empty());
    EXPECT_TRUE(vertices(bar(2)->RWColorDiagram).empty());

    // Three up presses go from combination 1 to 4, which the store does not hold.
    for (int k = 2; k <= 4; ++k)
        nextCombination();
    EXPECT_EQ(Form1->combinationSelector->value(), 4);
    EXPECT_TRUE(allVertices(&TElement::RWFinalPos).empty());
    EXPECT_TRUE(allVertices(&TElement::RWColorDiagram).empty());
    // Without results the legend's nine labels are empty, and the caption keeps the kind.
    EXPECT_EQ(legend(), QStringList(9, QString()));
    EXPECT_EQ(Form1->legendCaption->text(), "Deslocamento X");
}

TEST_F(ResultViewTest, WithoutBarsTheCaptionsKeepTheirTexts) {
    ElementList->Clear();
    Form1->ResultMode();
    // With no bars the captions keep their defaults; the scale caption has no trailing space,
    // unlike the result captions.
    EXPECT_EQ(Form1->legendCaption->text(), "Legenda");
    EXPECT_EQ(Form1->scaleBox->Caption(), " Fator de Escala:");
    EXPECT_EQ(legend(), QStringList(9, QString()));
}

TEST_F(ResultViewTest, ViewItemsShowAndHideTheResultGroupsInBothViews) {
    // Each trigger toggles the checkable item and the matching group's visibility, in either view.
    Form1->showForceDiagramItem->trigger(); // "Diagrama de Esforços" off
    Form1->ResultMode();
    click(Form1->bendingMomentButton);
    EXPECT_FALSE(Form1->Diagram->visible());
    EXPECT_TRUE(Form1->FinalPosition->visible());
    Form1->showForceDiagramItem->trigger();
    EXPECT_TRUE(Form1->Diagram->visible());

    Form1->EditMode();
    Form1->showColourDiagramItem->trigger();
    EXPECT_FALSE(Form1->ColorDiagram->visible());
    Form1->showColourDiagramItem->trigger();
    EXPECT_TRUE(Form1->ColorDiagram->visible()) << "the last colour lines over the model";
    EXPECT_EQ(allVertices(&TElement::RWColorDiagram).size(), 6u);
    // After two triggers each item is checked again.
    EXPECT_TRUE(Form1->showFinalPositionItem->isChecked() &&
                Form1->showForceDiagramItem->isChecked() &&
                Form1->showColourDiagramItem->isChecked());
}

// The moment diagram as the viewport draws it: a fault of side or scale shows in the picture.
TEST_F(ResultViewTest, SnapshotShowsTheMomentOnTheLeftOfEachBarOverItsColourLine) {
    // The view is zoomed to the model before the picture is taken.
    Form1->zoomAll();
    Form1->ResultMode();
    click(Form1->bendingMomentButton);
    // Dragged to the right end: the largest moment, 16, stands a quarter of the longest bar away.
    QSlider& scale = *Form1->scaleSlider;
    // The press point is estimated from the current value as an offset from the slider's centre;
    // the drag then goes past the right end, so the value becomes 100.
    const QPoint handle =
        scale.rect().center() + QPoint(scale.width() * (scale.value() - 50) / 100 * 8 / 10, 0);
    QTest::mousePress(&scale, Qt::LeftButton, {}, handle);
    QTest::mouseMove(&scale, QPoint(scale.width() + 50, handle.y()));
    QTest::mouseRelease(&scale, Qt::LeftButton, {}, QPoint(scale.width() + 50, handle.y()));
    ASSERT_EQ(scale.value(), 100);
    EXPECT_EQ(Form1->displayKind, DisplayKind::BendingMoment);

    korv::scene::Viewer& viewer = *Form1->GLSceneViewer;
    viewer.redraw();
    // At factor 10 the largest moment, 16, stands 6 / 4 = 1.5 away, and the column's middle moment
    // 4 stands 0.375 away.
    const QImage picture = viewer.snapshot();
    // Whether any pixel within two of the model point's pixel passes a test.
    const auto near = [&](float x, float y, const std::function<bool(QColor)>& test) {
        // Model points are drawn relative to the group's position, so it is added before
        // projecting to a pixel.
        const QPoint centre =
            PixelOfWorld(viewer, QVector3D(x, y, 0) + Form1->DirectGroup->position());
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (test(picture.pixelColor(centre + QPoint(dx, dy))))
                    return true;
        return false;
    };
    // Any pixel with lightness below 200 counts as drawn.
    const auto drawn = [](QColor c) { return c.lightness() < 200; };
    const auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    const auto red = [](QColor c) { return c.red() > 200 && c.blue() < 60; };

    EXPECT_TRUE(near(3, 5.5f, drawn)) << "beam: 16 drawn 1.5 above its middle";
    EXPECT_FALSE(near(3, 2.5f, drawn)) << "nothing below the beam";
    EXPECT_TRUE(near(-0.375f, 2, drawn)) << "column: 4 drawn 0.375 left of its middle";
    EXPECT_FALSE(near(0.375f, 2, drawn)) << "nothing right of the column";
    EXPECT_TRUE(near(3, 4, blue)) << "the largest moment is blue";
    EXPECT_TRUE(near(0, 0.4f, red)) << "the smallest is red";
}

// Thrown by the handler to leave the error path without ending the process.
struct ProgramEnded {};

TEST_F(ResultViewTest, FatalProcessingErrorReturnsToEditViewBeforeTheEnd) {
    Form1->ResultMode();
    bool editViewAtTheEnd = false;
    // The handler records the view at the moment the program would end, then throws to unwind.
    const ProgramEndHandler previous = setProgramEndHandler([&] {
        editViewAtTheEnd =
            Form1->modes.view == View::Edit && !Form1->scaleSlider->isVisibleTo(Form1);
        throw ProgramEnded{};
    });
    EXPECT_THROW(EndAfterMissingResultFile(*Form1), ProgramEnded);
    // The previous handler is restored before the checks so that later tests see it.
    setProgramEndHandler(previous);
    EXPECT_TRUE(editViewAtTheEnd);
    // Exactly one message box, the processing error, was recorded.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "Erro de Processamento.\rO programa será encerrado.");
}

} // namespace
