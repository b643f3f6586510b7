// The accordion of tool panels, the "Menus" menu, the scrolling button column and the tool
// buttons.
#include "ViewportFixture.h"

#include "editing/LineEntryDialog.h"
#include "viewport/Pointer.h"

#include <QLabel>
#include <QPushButton>

namespace {

class ToolPanelsTest : public ViewportTest {
protected:
    void clickTitle(TPanel* title) { QTest::mouseClick(title, Qt::LeftButton); }
    int columnHeight() const { return form->pbg->height(); }
};

TEST_F(ToolPanelsTest, OpeningAPanelStacksTheOthersAboveAndBelowIt) {
    QTest::mouseClick(form->SpeedButton8, Qt::LeftButton); // "Linha"
    clickTitle(form->pit6);                                // "Carregamento Distribuído"
    EXPECT_EQ(form->OpenMenuIndex, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form->MenuBodies[i]->geometry(), QRect(0, 20 * i, 150, 20)) << i;
    EXPECT_EQ(form->pi6->geometry(), QRect(0, 100, 150, columnHeight() - 140));
    EXPECT_EQ(form->pi7->geometry(), QRect(0, columnHeight() - 40, 150, 20));
    EXPECT_EQ(form->pi8->geometry(), QRect(0, columnHeight() - 20, 150, 20));
    EXPECT_FALSE(form->linha6->isVisible());
    EXPECT_TRUE(form->linha1->isVisible());
    EXPECT_TRUE(form->SpeedButton1->isChecked());
    EXPECT_LT(form->SpeedButton13->y(), 0); // the column's scroll button is out of sight

    QTest::mouseClick(form->SpeedButton8, Qt::LeftButton);
    clickTitle(form->pit6); // the open panel again: only "Mouse" is selected
    EXPECT_EQ(form->OpenMenuIndex, 5);
    EXPECT_TRUE(form->SpeedButton1->isChecked());
    EXPECT_EQ(form->pi6->geometry(), QRect(0, 100, 150, columnHeight() - 140));
}

TEST_F(ToolPanelsTest, MenusHideAndShowWholePanels) {
    // Collapsed below the open "Geometria": pi2 .. pi8 from 140 to 20 pixels above the bottom.
    form->Menu41->trigger(); // "Vinculação" off
    EXPECT_FALSE(form->pi4->isVisible());
    EXPECT_EQ(form->OpenMenuIndex, 0);
    EXPECT_EQ(form->pi3->geometry(), QRect(0, columnHeight() - 100, 150, 20));
    EXPECT_EQ(form->pi5->geometry(), QRect(0, columnHeight() - 80, 150, 20));
    form->Menu41->trigger();
    EXPECT_TRUE(form->pi4->isVisible());
    EXPECT_EQ(form->pi3->geometry(), QRect(0, columnHeight() - 120, 150, 20));
    EXPECT_EQ(form->pi4->geometry(), QRect(0, columnHeight() - 100, 150, 20));
}

TEST_F(ToolPanelsTest, ButtonColumnScrollsWhenThePanelIsShort) {
    ASSERT_LT(form->pi1->height(), 700) << "the offscreen screen leaves the column short";
    EXPECT_TRUE(form->SpeedButton13->isVisible());
    EXPECT_FALSE(form->SpeedButton12->isVisible());
    EXPECT_EQ(form->SpeedButton13->y(), form->pi1->height() - 26);

    QTest::mouseClick(form->SpeedButton13, Qt::LeftButton);
    EXPECT_EQ(form->SpeedButton1->y(), 28 - 42);
    EXPECT_FALSE(form->SpeedButton1->isVisible());
    EXPECT_EQ(form->SpeedButton16->y(), 28);
    EXPECT_TRUE(form->SpeedButton16->isVisible());
    EXPECT_TRUE(form->SpeedButton12->isVisible());

    int clicks = 1;
    while (form->SpeedButton13->isVisible() && clicks < 20) {
        QTest::mouseClick(form->SpeedButton13, Qt::LeftButton);
        ++clicks;
    }
    EXPECT_FALSE(form->SpeedButton13->isVisible());
    // The last button is wholly in view once the lower scroll button has gone.
    EXPECT_LE(form->SpeedButton15->geometry().bottom(), form->pi1->height());
    EXPECT_TRUE(form->SpeedButton15->isVisible());

    while (form->SpeedButton12->isVisible() && clicks > 0) {
        QTest::mouseClick(form->SpeedButton12, Qt::LeftButton);
        --clicks;
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(form->SpeedButton1->y(), 28);
    EXPECT_TRUE(form->SpeedButton1->isVisible());
    EXPECT_TRUE(form->SpeedButton13->isVisible());
}

TEST_F(ToolPanelsTest, ToolButtonsStartAsDesigned) {
    EXPECT_TRUE(form->SpeedButton1->isChecked());
    EXPECT_TRUE(form->SpeedButton17->isChecked());
    for (TToolButton* up :
         {form->SpeedButton16, form->SpeedButton2, form->SpeedButton3, form->SpeedButton4,
          form->SpeedButton5, form->SpeedButton26, form->SpeedButton8, form->SpeedButton9})
        EXPECT_FALSE(up->isChecked()) << up->text().toStdString();
    EXPECT_FALSE(form->SpeedButton6->isEnabled());
    EXPECT_FALSE(form->SpeedButton7->isEnabled());
    EXPECT_EQ(form->SpeedButton11->text(), "Zoom_All");
    EXPECT_EQ(form->SpeedButton4->text(), " Snp Grd");
    EXPECT_EQ(form->SpeedButton26->geometry(), QRect(50, 406, 50, 40));
}

TEST_F(ToolPanelsTest, DrawingToolsAreExclusiveAndSnapsMayAllBeUp) {
    QTest::mouseClick(form->SpeedButton9, Qt::LeftButton);
    EXPECT_TRUE(form->SpeedButton9->isChecked());
    EXPECT_FALSE(form->SpeedButton1->isChecked());
    QTest::mouseClick(form->SpeedButton9, Qt::LeftButton); // a down tool stays down
    EXPECT_TRUE(form->SpeedButton9->isChecked());

    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // "Grid"
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    EXPECT_FALSE(form->SpeedButton4->isChecked());
    EXPECT_TRUE(form->SpeedButton5->isChecked());
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    EXPECT_FALSE(form->SpeedButton5->isChecked());
}

TEST_F(ToolPanelsTest, GridSnapNeedsTheGrid) {
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    EXPECT_FALSE(form->SpeedButton4->isChecked());
    key(Qt::Key_F4);
    EXPECT_FALSE(form->SpeedButton4->isChecked());

    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    EXPECT_TRUE(form->XYGrid->visible());
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    EXPECT_TRUE(form->SpeedButton4->isChecked());
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // hiding the grid releases the snap
    EXPECT_FALSE(form->XYGrid->visible());
    EXPECT_FALSE(form->SpeedButton4->isChecked());
}

TEST_F(ToolPanelsTest, KeyboardToolSpringsBackWithoutALineTool) {
    SetRectangleStarted(*form, true);
    QTest::mouseClick(form->SpeedButton16, Qt::LeftButton);
    EXPECT_FALSE(form->SpeedButton16->isChecked());
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(form->ZRect->visible());
}

TEST_F(ToolPanelsTest, KeyboardToolOpensTheLineEntryDialogWithALineTool) {
    QTest::mouseClick(form->SpeedButton8, Qt::LeftButton);
    click(pixelOf(0, 0));
    ASSERT_TRUE(form->modes.lineStarted);
    QTest::mouseClick(form->SpeedButton16, Qt::LeftButton);
    EXPECT_TRUE(form->SpeedButton16->isChecked());
    EXPECT_FALSE(form->modes.lineStarted);
    ASSERT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Form3->isEnabled());
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(Form3->windowTitle(), "Nós do Elemento");
    EXPECT_EQ(Form3->LE1->EditLabel->text(), "Nó 1 - X : ");
    EXPECT_EQ(Form3->LE4->EditLabel->text(), "Nó 2 - Y : ");
    EXPECT_TRUE(Form3->LE3->isVisible());

    QTest::mouseClick(Form3->BitBtn2, Qt::LeftButton); // "Cancela"
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(form->SpeedButton16->isChecked());
}

} // namespace
