// Small stretches of the user's road through editing: every click counts right after a project is
// saved, opened or begun anew; a basic load case is typed into the property editor; the editor in
// a short window scrolls to its last field and its buttons.
#include "JourneyFixture.h"

#include "model/ListFiles.h"
#include "model/PropertyRecords.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// The nodal load file of a project holding the one load given.
QByteArray OneNodalLoadFile(const QString& name, double fx, double fy, double mz, int loadCase) {
    TSObjectList<TCLoad> loads;
    auto* load = new TCLoad;
    load->SetData(name, fx, fy, mz, loadCase);
    loads.Add(load);
    return ListFileBytes(loads);
}

class EditingRoadJourney : public JourneyFixture {
protected:
    // Whether the viewport shows a bar over the middle of the segment, with the pointer away.
    testing::AssertionResult barShown(QPointF from, QPointF to) {
        const QPointF middle = (from + to) / 2;
        const QPoint pixel = pixelOf(float(middle.x()), float(middle.y()));
        if (!viewer->rect().contains(pixel))
            return testing::AssertionFailure() << "the middle lies outside the view";
        moveTo({5, 5});
        if (!drawnNear(screen(), pixel))
            return testing::AssertionFailure() << "no bar from (" << from.x() << ", " << from.y()
                                               << ") to (" << to.x() << ", " << to.y() << ")";
        return testing::AssertionSuccess();
    }
    void saveAs(const QString& name) {
        fileAnswer = projectFile(name);
        chooseMenu({form->fileMenu}, form->saveAsItem);
    }

    // The property editor's scroll bar moved by its arrows until `control` can be clicked. The
    // bar comes and goes as the event loop turns, as the user sees it drawn.
    void bringIntoView(QWidget* control) {
        const auto* box = form->propertyEditor->findChild<QScrollArea*>();
        const auto reached = [control] { return reachable(control, control->rect().center()); };
        for (int step = 0; step < 100 && !reached(); ++step) {
            ASSERT_TRUE(box &&
                        QTest::qWaitFor([box] { return box->verticalScrollBar()->isVisible(); }))
                << describe(control) << " lies beyond the editor, which does not scroll";
            QScrollBar* bar = box->verticalScrollBar();
            const bool below = control->mapTo(box->viewport(), QPoint()).y() > 0;
            clickWidget(bar, QPoint(bar->width() / 2, below ? bar->height() - 4 : 4));
        }
        ASSERT_TRUE(reached());
    }
};

// The click that closes a file dialog stays with the dialog, so no click in the viewport is to be
// swallowed after one, nor after New.
TEST_F(EditingRoadJourney, TheFirstClickAfterSaveOpenAndNewDraws) {
    waitForTheProgram();
    drawBar({0, 0}, {10, 0});
    saveAs("portico.lib");
    drawBar({0, -2}, {10, -2});
    EXPECT_TRUE(barShown({0, -2}, {10, -2})) << "right after the save dialog";

    click(form->newButton); // "Novo", confirmed
    fileAnswer = projectFile("portico.lib");
    click(form->openButton); // "Abrir"
    ASSERT_TRUE(barShown({0, 0}, {10, 0})) << "the project is open";
    drawBar({2, 1}, {8, 1});
    EXPECT_TRUE(barShown({2, 1}, {8, 1})) << "right after Open";

    click(form->openButton);
    click(form->newButton);
    drawBar({-20, 10}, {20, 10});
    EXPECT_TRUE(barShown({-20, 10}, {20, 10})) << "right after New that followed Open";
}

// Typed in, the basic load case is the one the saved nodal load carries.
TEST_F(EditingRoadJourney, BasicLoadCaseIsTypedIntoTheEditor) {
    waitForTheProgram();
    openPanel(form->nodalLoadsTitle);
    clickAction(PropertyAction::New);
    typeInto(form->nameField, "Vento");
    confirm();
    typeInto(form->secondValueField, "-10");
    typeInto(form->loadCaseSelector->findChild<QLineEdit*>(), "3");
    confirm();
    saveAs("vento.lib");

    EXPECT_EQ(projectFiles("vento").at("_c.lib"), OneNodalLoadFile("Vento", 0, -10, 0, 3));
}

// In a short window the editor scrolls: every field of a nodal load, the basic load case and
// "Confirma" can be reached, and what they take is stored.
TEST_F(EditingRoadJourney, PropertyEditorScrollsInAShortWindow) {
    waitForTheProgram();
    form->showNormal();
    form->resize(900, 380);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->height() == 380; }));
    openPanel(form->nodalLoadsTitle);
    clickAction(PropertyAction::New);
    bringIntoView(form->nameField);
    typeInto(form->nameField, "Ponta");
    bringIntoView(form->confirmButton);
    confirm();
    for (const auto& [field, text] :
         {std::pair{form->firstValueField, "2"}, std::pair{form->secondValueField, "-5"},
          std::pair{form->thirdValueField, "1.5"}}) {
        bringIntoView(field);
        typeInto(field, text);
    }
    QLineEdit* loadCase = form->loadCaseSelector->findChild<QLineEdit*>();
    bringIntoView(loadCase);
    typeInto(loadCase, "2");
    bringIntoView(form->confirmButton);
    confirm();
    saveAs("ponta.lib");

    EXPECT_EQ(projectFiles("ponta").at("_c.lib"), OneNodalLoadFile("Ponta", 2, -5, 1.5, 2));
}

} // namespace
