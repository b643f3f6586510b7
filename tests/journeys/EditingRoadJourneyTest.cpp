// Small stretches of the user's road through editing: every click counts right after a project is
// saved, opened or begun anew; a basic load case is typed into the property editor.
#include "JourneyFixture.h"

#include "model/ListFiles.h"
#include "model/PropertyRecords.h"

namespace {

class EditingRoadJourney : public JourneyFixture {
protected:
    // A bar drawn with "Linha": two clicks, then back to "Mouse".
    void drawBar(QPointF from, QPointF to) {
        click(form->lineButton); // "Linha"
        clickModel(float(from.x()), float(from.y()));
        clickModel(float(to.x()), float(to.y()));
        click(form->pickButton); // "Mouse"
    }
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

    TSObjectList<TCLoad> expected;
    auto* load = new TCLoad;
    load->SetData("Vento", 0, -10, 0, 3);
    expected.Add(load);
    EXPECT_EQ(projectFiles("vento").at("_c.lib"), ListFileBytes(expected));
}

} // namespace
