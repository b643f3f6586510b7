// Failures a user meets on the way: a section without area, and an Open given up in its dialog.
// Each is told or undone and leaves the program where the user was.
#include "JourneyFixture.h"

#include <QFileDialog>

namespace {

class FailureJourney : public JourneyFixture {};

TEST_F(FailureJourney, RefusedSectionAndOpenGivenUpLeaveTheUserWhereTheyWere) {
    waitForTheProgram();
    click(form->SpeedButton3); // "Grid"
    click(form->SpeedButton4); // " Snp Grd"
    click(form->SpeedButton8); // "Linha"
    clickModel(0, 0);
    clickModel(10, 0);
    click(form->SpeedButton1); // "Mouse"

    openPanel(form->pit2);
    createRecord("Aço", {"200000000", "78.5", "0.000012"});
    applyRecord(PropertyAction::ApplyToAll, "Aço");

    // A section without area is refused and stays open for the right value.
    openPanel(form->pit3);
    createRecord("Perfil", {"0", "0.0016", "0.4", "0.2"});
    EXPECT_EQ(boxes, QStringList{"Seção transversal com dados inválidos.\r"
                                 "Favor informar os dados corretos."});
    EXPECT_TRUE(form->LE2->isVisible());
    typeInto(form->LE2, "0.12");
    confirm();
    EXPECT_FALSE(form->LE2->isVisible());
    applyRecord(PropertyAction::ApplyToAll, "Perfil");
    boxes.clear();

    // Supports, and the project saved and then open.
    openPanel(form->pit4);
    check(form->DYFix);
    check(form->DXFix);
    pickRectangle({-1, 1}, {1, -1});
    click(form->SpeedButton19);
    fileAnswer = projectFile("viga.lib");
    chooseMenu({form->Arquivo1}, form->Salvarcomo1);
    ASSERT_EQ(projectFiles("viga").size(), 9u);
    moveTo({5, 5});
    const QImage before = screen();
    ASSERT_TRUE(drawnNear(before, pixelOf(5, 0)));

    // An Open given up in its dialog: the picture stays while the dialog is up and after.
    korv::setFileDialogHandler({});
    boxes.clear();
    QImage whileUp;
    whenModalIsUp<QFileDialog>([this, &whileUp](QFileDialog* dialog) {
        whileUp = screen();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    click(form->ToolButton2);
    EXPECT_EQ(boxes.size(), 1) << "the confirmation";
    EXPECT_EQ(whileUp, before);
    moveTo({5, 5});
    EXPECT_EQ(screen(), before);
}

} // namespace
