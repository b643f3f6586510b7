// The project data, analysis type and imperfections dialogs.
#include "AppFixture.h"

#include "app/AnalysisTypeDialog.h"
#include "app/ImperfectionsDialog.h"
#include "app/ProjectDataDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Each test starts from the base fixture's set-up followed by showing the main window, so the
// dialogs open over a visible Form1.
class ModelDataDialogsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ShowMainWindow();
    }
};

TEST_F(ModelDataDialogsTest, ProjectDataKeepsTheTextsLastTyped) {
    // The dialog is opened three times: once and confirmed, once closed with Escape after an edit,
    // and once after projectHeading is set directly; each time the test checks what the fields and
    // the heading hold.
    Form1->projectDataItem->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form8));
    EXPECT_EQ(Form8->windowTitle(), "Dados do Projeto");
    EXPECT_FALSE(Form1->isEnabled());
    QTest::keyClicks(Form8->projectField, "Ponte rolante");
    QTest::keyClicks(Form8->personField, "Eng. Responsavel");
    QTest::mouseClick(Form8->confirmButton, Qt::LeftButton);
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(Form1->projectHeading.project, "Ponte rolante");
    EXPECT_EQ(Form1->projectHeading.person, "Eng. Responsavel");

    Form1->projectDataItem->trigger();
    EXPECT_EQ(Form8->projectField->text(), "Ponte rolante");
    EXPECT_EQ(Form8->personField->text(), "Eng. Responsavel");
    // Backspace takes the last letter off, so "Ponte rolante" becomes "Ponte rolant"; Escape then
    // closes the dialog, yet the heading already holds the shorter text, so the heading follows
    // the fields as they are typed.
    QTest::keyClick(Form8->projectField, Qt::Key_Backspace);
    QTest::keyClick(Form8, Qt::Key_Escape);
    EXPECT_EQ(Form1->projectHeading.project, "Ponte rolant") << "no confirmation needed";

    // Set behind the dialog, the heading reappears in the fields at the next opening, so the
    // fields are filled from it at each showing rather than kept from the last typing.
    Form1->projectHeading = {"Lido", ""}; // as a project read leaves it
    Form1->projectDataItem->trigger();
    EXPECT_EQ(Form8->projectField->text(), "Lido");
    EXPECT_EQ(Form8->personField->text(), "");
}

TEST_F(ModelDataDialogsTest, AnalysisTypeStartsLinearAtEveryShowing) {
    EXPECT_TRUE(Form9->AnalysisName.isEmpty()) << "before the first run";

    // open() itself puts analysisType back to Linear and AnalysisName to "Linear Geométrica"
    // before any button is pressed.
    Form9->open();
    EXPECT_EQ(Form1->analysisType, AnalysisType::Linear);
    EXPECT_EQ(Form9->AnalysisName, "Linear Geométrica");
    QTest::mouseClick(Form9->nonLinearButton, Qt::LeftButton);
    EXPECT_FALSE(Form9->isVisible());
    EXPECT_EQ(Form1->analysisType, AnalysisType::NonLinear);
    EXPECT_EQ(Form9->AnalysisName, "Não-Linear Geométrica");

    // A later run whose dialog is closed without a choice is linear.
    Form9->open();
    // Even after a non-linear choice, the next opening starts linear again.
    EXPECT_EQ(Form1->analysisType, AnalysisType::Linear);
    Form9->close();
    EXPECT_EQ(Form1->analysisType, AnalysisType::Linear);
    EXPECT_EQ(Form9->AnalysisName, "Linear Geométrica");

    Form9->open();
    QTest::mouseClick(Form9->linearButton, Qt::LeftButton);
    EXPECT_EQ(Form1->analysisType, AnalysisType::Linear);
    EXPECT_FALSE(Form9->isVisible());
}

TEST_F(ModelDataDialogsTest, HiddenItemSetsTheFlagFromItsTick) {
    // Each trigger flips the item's tick and analysisType follows it: ticked is NonLinear,
    // unticked is Linear.
    Form1->nonLinearItem->trigger();
    EXPECT_EQ(Form1->analysisType, AnalysisType::NonLinear);
    Form1->nonLinearItem->trigger();
    EXPECT_EQ(Form1->analysisType, AnalysisType::Linear);
}

TEST_F(ModelDataDialogsTest, ImperfectionsShowTheChoiceAndARandomDirection) {
    Form11->show();
    EXPECT_EQ(Form11->windowTitle(), "Imperfeições Nodais Aleatórias");
    EXPECT_TRUE(Form11->localButton->isChecked());
    QTest::mouseClick(Form11->generalButton, Qt::LeftButton);
    // Each option button writes its number into the window title: general shows "2" and global
    // shows "1".
    EXPECT_EQ(Form11->windowTitle(), "2");
    QTest::mouseClick(Form11->globalButton, Qt::LeftButton);
    EXPECT_EQ(Form11->windowTitle(), "1");

    QTest::mouseClick(Form11->confirmButton, Qt::LeftButton);
    const QRegularExpressionMatch direction =
        QRegularExpression("^(-?[0-9.E-]+) - (-?[0-9.E-]+)$").match(Form11->windowTitle());
    ASSERT_TRUE(direction.hasMatch()) << Form11->windowTitle().toStdString();
    const double x = direction.captured(1).toDouble(), y = direction.captured(2).toDouble();
    EXPECT_NEAR(x * x + y * y, 1.0, 1e-12);
    EXPECT_TRUE(Form11->isVisible()) << "the dialog stays open";
}

} // namespace
