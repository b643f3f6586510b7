// The accordion of tool panels, the "Menus" menu, the scrolling button column and the tool
// buttons.
#include "ViewportFixture.h"

#include "editing/LineEntryDialog.h"
#include "viewport/Pointer.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Helpers for clicking panel titles and for the height of the panel column, which places the
// panels stacked at its bottom.
class ToolPanelsTest : public ViewportTest {
protected:
    void clickTitle(TPanel* title) { QTest::mouseClick(title, Qt::LeftButton); }
    int columnHeight() const { return form->panelColumn->height(); }
};

TEST_F(ToolPanelsTest, OpeningAPanelStacksTheOthersAboveAndBelowIt) {
    QTest::mouseClick(form->lineButton, Qt::LeftButton); // "Linha"
    clickTitle(form->distributedLoadsTitle);             // "Carregamento Distribuído"
    // Index 5 leaves five titles above the open panel, 20 pixels each from y 0 to 100; the open
    // panel takes the column's height less those 100 and less the 40 of the two titles stacked at
    // the bottom.
    EXPECT_EQ(form->OpenMenuIndex, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form->MenuBodies[i]->geometry(), QRect(0, 20 * i, 150, 20)) << i;
    EXPECT_EQ(form->distributedLoadsPanel->geometry(), QRect(0, 100, 150, columnHeight() - 140));
    EXPECT_EQ(form->temperaturePanel->geometry(), QRect(0, columnHeight() - 40, 150, 20));
    EXPECT_EQ(form->hingesPanel->geometry(), QRect(0, columnHeight() - 20, 150, 20));
    EXPECT_FALSE(form->distributedLoadsSeparator->isVisible());
    EXPECT_TRUE(form->geometrySeparator->isVisible());
    // Opening a panel releases the line tool chosen before it and brings back the mouse tool.
    EXPECT_TRUE(form->pickButton->isChecked());
    EXPECT_LT(form->downArrowButton->y(), 0); // the column's scroll button is out of sight

    // Clicking the title of the panel already open changes no geometry but still resets the tool.
    QTest::mouseClick(form->lineButton, Qt::LeftButton);
    clickTitle(form->distributedLoadsTitle); // the open panel again: only "Mouse" is selected
    EXPECT_EQ(form->OpenMenuIndex, 5);
    EXPECT_TRUE(form->pickButton->isChecked());
    EXPECT_EQ(form->distributedLoadsPanel->geometry(), QRect(0, 100, 150, columnHeight() - 140));
}

TEST_F(ToolPanelsTest, MenusHideAndShowWholePanels) {
    // Collapsed below the open "Geometria": materialsPanel .. hingesPanel from 140 to 20 pixels
    // above the bottom.
    form->supportsPanelItem->trigger(); // "Vinculação" off
    // Hiding a panel frees its 20 pixels: the sections panel above it in the bottom stack moves
    // down from 120 to 100 above the bottom, the nodal loads panel below it stays at 80, and the
    // open panel stays open.
    EXPECT_FALSE(form->supportsPanel->isVisible());
    EXPECT_EQ(form->OpenMenuIndex, 0);
    EXPECT_EQ(form->sectionsPanel->geometry(), QRect(0, columnHeight() - 100, 150, 20));
    EXPECT_EQ(form->nodalLoadsPanel->geometry(), QRect(0, columnHeight() - 80, 150, 20));
    form->supportsPanelItem->trigger();
    EXPECT_TRUE(form->supportsPanel->isVisible());
    EXPECT_EQ(form->sectionsPanel->geometry(), QRect(0, columnHeight() - 120, 150, 20));
    EXPECT_EQ(form->supportsPanel->geometry(), QRect(0, columnHeight() - 100, 150, 20));
}

TEST_F(ToolPanelsTest, ButtonColumnScrollsWhenThePanelIsShort) {
    // The rest of the test needs a column too short for its buttons, which is what shows the lower
    // scroll button.
    ASSERT_LT(form->geometryPanel->height(), 700) << "the offscreen screen leaves the column short";
    EXPECT_TRUE(form->downArrowButton->isVisible());
    EXPECT_FALSE(form->upArrowButton->isVisible());
    EXPECT_EQ(form->downArrowButton->y(), form->geometryPanel->height() - 26);

    QTest::mouseClick(form->downArrowButton, Qt::LeftButton);
    // One step moves the buttons up 42 pixels: the mouse tool goes from 28 to -14, out of view,
    // and the keyboard tool takes its place at 28.
    EXPECT_EQ(form->pickButton->y(), 28 - 42);
    EXPECT_FALSE(form->pickButton->isVisible());
    EXPECT_EQ(form->keyboardButton->y(), 28);
    EXPECT_TRUE(form->keyboardButton->isVisible());
    EXPECT_TRUE(form->upArrowButton->isVisible());

    int clicks = 1;
    // The cap of 20 clicks ends the loop should the lower button never hide; the count of steps
    // taken is kept for the way back.
    while (form->downArrowButton->isVisible() && clicks < 20) {
        QTest::mouseClick(form->downArrowButton, Qt::LeftButton);
        ++clicks;
    }
    EXPECT_FALSE(form->downArrowButton->isVisible());
    // The last button is wholly in view once the lower scroll button has gone.
    EXPECT_LE(form->zoomOutButton->geometry().bottom(), form->geometryPanel->height());
    EXPECT_TRUE(form->zoomOutButton->isVisible());

    while (form->upArrowButton->isVisible() && clicks > 0) {
        QTest::mouseClick(form->upArrowButton, Qt::LeftButton);
        --clicks;
    }
    // Scrolling up takes as many clicks as scrolling down did, and the column returns to its first
    // position.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(form->pickButton->y(), 28);
    EXPECT_TRUE(form->pickButton->isVisible());
    EXPECT_TRUE(form->downArrowButton->isVisible());
}

TEST_F(ToolPanelsTest, ToolButtonsStartAsDesigned) {
    EXPECT_TRUE(form->pickButton->isChecked());
    EXPECT_TRUE(form->axesButton->isChecked());
    for (TToolButton* up :
         {form->keyboardButton, form->cursorButton, form->gridButton, form->gridSnapButton,
          form->nodeSnapButton, form->intersectionButton, form->lineButton, form->polylineButton})
        EXPECT_FALSE(up->isChecked()) << up->text().toStdString();
    // The line snap and point tools start disabled, not merely up.
    EXPECT_FALSE(form->lineSnapButton->isEnabled());
    EXPECT_FALSE(form->pointButton->isEnabled());
    EXPECT_EQ(form->zoomAllButton->text(), "Zoom_All");
    EXPECT_EQ(form->gridSnapButton->text(), " Snp Grd");
    EXPECT_EQ(form->intersectionButton->geometry(), QRect(50, 406, 50, 40));
}

TEST_F(ToolPanelsTest, DrawingToolsAreExclusiveAndSnapsMayAllBeUp) {
    QTest::mouseClick(form->polylineButton, Qt::LeftButton);
    // Choosing a drawing tool releases the mouse tool, since only one tool is down at a time.
    EXPECT_TRUE(form->polylineButton->isChecked());
    EXPECT_FALSE(form->pickButton->isChecked());
    QTest::mouseClick(form->polylineButton, Qt::LeftButton); // a down tool stays down
    EXPECT_TRUE(form->polylineButton->isChecked());

    QTest::mouseClick(form->gridButton, Qt::LeftButton); // "Grid"
    QTest::mouseClick(form->gridSnapButton, Qt::LeftButton);
    // Node snap releases grid snap, and a second click releases node snap too, so no snap need be
    // down.
    QTest::mouseClick(form->nodeSnapButton, Qt::LeftButton);
    EXPECT_FALSE(form->gridSnapButton->isChecked());
    EXPECT_TRUE(form->nodeSnapButton->isChecked());
    QTest::mouseClick(form->nodeSnapButton, Qt::LeftButton);
    EXPECT_FALSE(form->nodeSnapButton->isChecked());
}

TEST_F(ToolPanelsTest, GridSnapNeedsTheGrid) {
    // Without the grid shown, grid snap refuses both the click and F4.
    QTest::mouseClick(form->gridSnapButton, Qt::LeftButton);
    EXPECT_FALSE(form->gridSnapButton->isChecked());
    key(Qt::Key_F4);
    EXPECT_FALSE(form->gridSnapButton->isChecked());

    QTest::mouseClick(form->gridButton, Qt::LeftButton);
    EXPECT_TRUE(form->XYGrid->visible());
    QTest::mouseClick(form->gridSnapButton, Qt::LeftButton);
    EXPECT_TRUE(form->gridSnapButton->isChecked());
    QTest::mouseClick(form->gridButton, Qt::LeftButton); // hiding the grid releases the snap
    EXPECT_FALSE(form->XYGrid->visible());
    EXPECT_FALSE(form->gridSnapButton->isChecked());
}

TEST_F(ToolPanelsTest, KeyboardToolSpringsBackWithoutALineTool) {
    // With only the mouse tool down, the keyboard tool neither stays down nor opens the dialog,
    // but it still ends the rectangle pick started here.
    SetRectangleStarted(*form, true);
    QTest::mouseClick(form->keyboardButton, Qt::LeftButton);
    EXPECT_FALSE(form->keyboardButton->isChecked());
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(form->ZRect->visible());
}

TEST_F(ToolPanelsTest, KeyboardToolOpensTheLineEntryDialogWithALineTool) {
    QTest::mouseClick(form->lineButton, Qt::LeftButton);
    // A line is started first, so that opening the dialog can be seen to abandon it.
    click(pixelOf(0, 0));
    ASSERT_TRUE(form->modes.lineStarted);
    QTest::mouseClick(form->keyboardButton, Qt::LeftButton);
    EXPECT_TRUE(form->keyboardButton->isChecked());
    EXPECT_FALSE(form->modes.lineStarted);
    ASSERT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Form3->isEnabled());
    // While the dialog is shown it is enabled and the main window is not.
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(Form3->windowTitle(), "Nós do Elemento");
    EXPECT_EQ(Form3->startXField->EditLabel->text(), "Nó 1 - X : ");
    EXPECT_EQ(Form3->endYField->EditLabel->text(), "Nó 2 - Y : ");
    EXPECT_TRUE(Form3->endXField->isVisible());

    // Cancelling re-enables the main window and releases the keyboard tool.
    QTest::mouseClick(Form3->cancelButton, Qt::LeftButton); // "Cancela"
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(form->keyboardButton->isChecked());
}

} // namespace
