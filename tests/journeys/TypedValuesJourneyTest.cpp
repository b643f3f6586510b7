// What the user types and the project cannot hold: the program says so where it is typed and
// keeps nothing of it, so that the drawing, the records and the files stay as the user sees them.
#include "JourneyFixture.h"

#include "app/controls/StatusBar.h"
#include "editing/LineEntryDialog.h"

#include <QRegularExpression>

namespace {

class TypedValuesJourney : public JourneyFixture {};

TEST_F(TypedValuesJourney, CoordinateBeyondWhatANodeHoldsIsRefused) {
    waitForTheProgram();
    click(form->lineButton);     // "Linha"
    click(form->keyboardButton); // "Teclado"
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3));

    // Only digits pass the fields' filter, so a huge number is typed out in full.
    const QString huge = "1" + QString(40, '0');
    typeInto(Form3->endXField, huge); // "Nó 2 - X : "
    click(Form3->confirmButton);      // "Confirma"
    EXPECT_EQ(boxes, QStringList{"Invalid numeric input"});
    EXPECT_EQ(Form3->startXField->text(), "0") << "the segment did not move on";
    EXPECT_EQ(Form3->endXField->text(), huge) << "the text stays for the user to correct";

    typeInto(Form3->endXField, "10");
    click(Form3->confirmButton);
    click(Form3->cancelButton); // "Cancela"
    click(form->zoomAllButton); // "Zoom_All"
    click(form->pickButton);    // "Mouse"
    moveTo(pixelOf(5, 0));
    const QString readout = form->StatusBar->Panel(0);
    EXPECT_TRUE(
        QRegularExpression(R"(^ X = -?\d+\.\d{8} \| Y = -?\d+\.\d{8}$)").match(readout).hasMatch())
        << readout.toStdString();
    moveTo({5, 5});
    const QImage drawn = screen();
    for (const float x : {0.0f, 5.0f, 10.0f})
        EXPECT_TRUE(drawnNear(drawn, pixelOf(x, 0))) << x;

    // The project saved and opened again shows the same bar.
    fileAnswer = projectFile("viga.lib");
    chooseMenu({form->fileMenu}, form->saveAsItem);
    click(form->newButton);  // "Novo"
    click(form->openButton); // "Abrir"
    moveTo({5, 5});
    EXPECT_EQ(screen(), drawn);
}

TEST_F(TypedValuesJourney, SectionNameTheFilesCannotHoldIsRefused) {
    waitForTheProgram();
    openPanel(form->sectionsTitle);
    // Both names would be stored as "Sec?" and become one.
    for (const QString name : {"SecΩ", "SecΣ"}) {
        clickAction(PropertyAction::New);
        typeInto(form->nameField, name);
        confirm();
        ASSERT_EQ(boxes.size(), 1);
        const QString shown = boxes.takeFirst();
        EXPECT_TRUE(shown.startsWith(QString("O texto \"%1\" contém o caractere").arg(name)))
            << shown.toStdString();
        EXPECT_TRUE(form->nameField->isEnabled()) << "the name can be corrected";
        EXPECT_FALSE(form->firstValueField->isVisible()) << "no values without a name";
    }
    clickAction(PropertyAction::Edit);
    EXPECT_EQ(form->itemList->count(), 1) << "no section was made";

    createRecord("SecA", {"0.12", "0.0016", "0.4", "0.2"});
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    clickAction(PropertyAction::Edit);
    ASSERT_EQ(form->itemList->count(), 2);
    EXPECT_EQ(form->itemList->itemText(1), "SecA");
}

} // namespace
