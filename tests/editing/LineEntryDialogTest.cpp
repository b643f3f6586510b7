// The line entry dialog: bars from typed coordinates.
#include "../viewport/ViewportFixture.h"

#include "editing/LineEntryDialog.h"

#include <QPushButton>

namespace {

// Every test starts in line mode with the dialog already open from the keyboard button, and the
// first test shows that an untouched start is the origin.
class LineEntryDialogTest : public ViewportTest {
protected:
    void SetUp() override {
        ViewportTest::SetUp();
        QTest::mouseClick(form->lineButton, Qt::LeftButton);     // "Linha"
        QTest::mouseClick(form->keyboardButton, Qt::LeftButton); // "Teclado"
        ASSERT_TRUE(Form3->isVisible());
    }
    // Selecting the field first makes the typed keys replace its text instead of adding to it.
    // Real key events pass through the field's input filter, which the number-only test relies on.
    void type(TLabeledEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    QStringList fields() const {
        return {Form3->startXField->text(), Form3->startYField->text(), Form3->endXField->text(),
                Form3->endYField->text()};
    }
    void confirm() { QTest::mouseClick(Form3->confirmButton, Qt::LeftButton); }
};

// Trace: with end X set to 5, the bar runs from (0,0) to (5,0). The end texts then move into the
// start fields, so the next confirm has equal start and end and adds no bar or node.
TEST_F(LineEntryDialogTest, ConfirmDrawsAndTheEndBecomesTheNextStart) {
    type(Form3->endXField, "5");
    confirm();
    ASSERT_EQ(ElementList->Count(), 1);
    EXPECT_EQ(node(0)->position(), QVector3D(0, 0, 0));
    EXPECT_EQ(node(1)->position(), QVector3D(5, 0, 0));
    EXPECT_EQ(fields(), (QStringList{"5", "0", "5", "0"}));
    EXPECT_EQ(form->LineBase->vertex(1), QVector3D());
    EXPECT_TRUE(Form3->isVisible());

    confirm(); // equal texts: nothing
    EXPECT_EQ(ElementList->Count(), 1);
    EXPECT_EQ(form->NodeCounter, 2);

    // Only end Y changes, so the second bar starts at (5,0) and its new end node is the third
    // node.
    type(Form3->endYField, "-2.5");
    confirm();
    ASSERT_EQ(ElementList->Count(), 2);
    EXPECT_EQ(node(2)->position(), QVector3D(5, -2.5f, 0));
}

// The letter is dropped and only the first decimal point is kept. A field emptied by backspace
// reads "0".
TEST_F(LineEntryDialogTest, FieldsTakeOnlyNumbers) {
    type(Form3->startXField, "-1x2.5.3");
    EXPECT_EQ(Form3->startXField->text(), "-12.53");
    type(Form3->startYField, "");
    QTest::keyClick(Form3->startYField, Qt::Key_Backspace);
    EXPECT_EQ(Form3->startYField->text(), "0");
}

// "-" gets past the key filter but is not a number: a message box appears, nothing is drawn and
// the typed texts stay.
TEST_F(LineEntryDialogTest, TextThatIsNoNumberIsReportedAndChangesNothing) {
    type(Form3->startXField, "-");
    type(Form3->endXField, "5");
    confirm();
    EXPECT_EQ(boxes, QStringList{"'-' is not a valid floating point value"});
    EXPECT_EQ(ElementList->Count(), 0);
    EXPECT_EQ(fields(), (QStringList{"-", "0", "5", "0"}));
}

// Node coordinates are 32-bit floats: a number beyond their range is refused as the DXF import
// refuses it, before anything is drawn, so that no node lands at infinity.
TEST_F(LineEntryDialogTest, CoordinateBeyondTheFloatRangeIsRefused) {
    // The largest finite 32-bit float must still be drawn. The values above it must be refused.
    const QString largest = "340282346638528859811704183484516925440";
    const struct {
        QString text;
        bool drawn;
    } cases[] = {
        {largest, true},
        {"-" + largest, true},
        {"340282346638528897590636046441678635008", false}, // the next double
        {"340282366920938463463374607431768211456", false}, // 2^128, the next float step
        {"1" + QString(39, '0'), false},
        {"-1" + QString(39, '0'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        type(Form3->startXField, "0");
        type(Form3->endXField, c.text);
        // Clearing before each confirm means each case sees only its own message boxes.
        boxes.clear();
        confirm();
        if (c.drawn) {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
            ASSERT_EQ(ElementList->Count(), 1);
            // Comparing as a double shows the coordinate is kept exactly.
            EXPECT_EQ(double(node(1)->x()), c.text.toDouble());
            // Removing the drawn bar empties the model, which the zero counts of the next cases
            // depend on.
            form->DelNodeLine(bar(0));
            continue;
        }
        EXPECT_EQ(boxes, QStringList{"Invalid numeric input"});
        EXPECT_EQ(ElementList->Count(), 0);
        EXPECT_EQ(NodeList->Count(), 0);
        EXPECT_EQ(fields(), (QStringList{"0", "0", c.text, "0"})) << "the user corrects the text";
    }
}

// "1" and "1.0" parse to the same number, so no bar is made. The start field still takes the end's
// text.
TEST_F(LineEntryDialogTest, SameNumbersWrittenDifferentlyMakeNothing) {
    type(Form3->startXField, "1");
    type(Form3->endXField, "1.0");
    confirm();
    EXPECT_EQ(ElementList->Count(), 0);
    EXPECT_EQ(fields(), (QStringList{"1.0", "0", "1.0", "0"}));
}

TEST_F(LineEntryDialogTest, CancelEscAndCloseAllEndTheDialog) {
    // Escape is pressed after an edit to show that unconfirmed typing is dropped too.
    const std::function<void()> endings[] = {
        [] { QTest::mouseClick(Form3->cancelButton, Qt::LeftButton); },
        [this] {
            type(Form3->startYField, "3");
            QTest::keyClick(Form3->windowHandle(), Qt::Key_Escape);
        },
        [] { Form3->close(); },
    };
    for (const auto& end : endings) {
        // The previous ending closed the dialog, so it is reopened.
        if (!Form3->isVisible())
            QTest::mouseClick(form->keyboardButton, Qt::LeftButton);
        ASSERT_TRUE(Form3->isVisible());
        type(Form3->startXField, "7");
        end();
        EXPECT_FALSE(Form3->isVisible());
        EXPECT_TRUE(form->isEnabled());
        EXPECT_FALSE(form->keyboardButton->isChecked());
        EXPECT_EQ(fields(), (QStringList{"0", "0", "0", "0"}));
    }
}

} // namespace
