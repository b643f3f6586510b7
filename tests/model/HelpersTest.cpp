/*
 * Tests the small helpers for numeric input and for drawing. NumKeyPress decides whether one typed
 * character may enter a QLineEdit, and NumEditFilter applies that rule to a live field.
 * TextRasterPosition and GLTextOut place labels, and TRGBAlfa holds a colour and passes it on.
 * NumKeyPress signals a refusal by nulling the character in place, which the tests read back.
 * RecordingCanvas implements DirectCanvas by keeping the last colour set and every text drawn.
 */
#include "model/NumericEdit.h"
#include "model/RGBAlfa.h"
#include "model/TextOut.h"

#include "scene/DirectCanvas.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The rows encode the rule. A dot passes only if the text has none. A minus passes only at caret
// 0, with no minus yet and negatives allowed. Digits and backspace (8) pass. Control codes 3, 13
// and 22 are refused, as are letters, space, comma and 'e'.
TEST(NumKeyPressTest, LetsThroughOnlyWhatMakesANumber) {
    const struct {
        const char* text;
        int caret;
        char16_t key;
        bool noNegatives;
        bool passes;
    } cases[] = {
        {"12.5", 4, '.', false, false}, {"125", 3, '.', false, true}, {"3", 0, '-', false, true},
        {"3", 1, '-', false, false},    {"-3", 0, '-', false, false}, {"3", 0, '-', true, false},
        {"", 0, '-', true, false},      {"", 0, '7', true, true},     {"12", 1, '0', false, true},
        {"12", 2, 8, true, true},       {"12", 2, 22, false, false},  {"12", 2, 3, false, false},
        {"12", 2, 13, false, false},    {"12", 2, 'a', false, false}, {"12", 2, ' ', false, false},
        {"12", 2, ',', false, false},   {"12", 2, 'e', false, false}, {"", 0, '.', false, true},
    };
    for (const auto& c : cases) {
        QLineEdit field(c.text);
        field.setCursorPosition(c.caret);
        QChar key(c.key);
        // NumKeyPress edits the key in place, and a refused key becomes QChar(0), so the expected
        // code is 0.
        NumKeyPress(&field, key, c.noNegatives);
        EXPECT_EQ(key.unicode(), c.passes ? c.key : 0)
            << c.text << " + " << int(c.key) << " at " << c.caret;
    }
}

TEST(NumKeyPressTest, LooksAtTheWholeTextWhateverIsSelected) {
    QLineEdit field("1.5-");
    field.selectAll(); // the selection starts at 0, where a minus may go
    QChar dot('.');
    // The whole text already holds a dot and a minus, so both are refused even though the
    // selection would replace them.
    NumKeyPress(&field, dot, false);
    EXPECT_TRUE(dot.isNull());
    QChar minus('-');
    NumKeyPress(&field, minus, false);
    EXPECT_TRUE(minus.isNull());

    QLineEdit plain("15");
    plain.setSelection(0, 1);
    plain.setCursorPosition(2);
    // setSelection(0, 2) leaves the caret at 2, the selection's end. The minus passing shows that
    // the selection's start, not the caret, decides where a minus may go.
    plain.setSelection(0, 2);
    QChar leading('-');
    NumKeyPress(&plain, leading, false);
    EXPECT_EQ(leading, QChar('-'));
}

TEST(NumKeyPressTest, OtherControlsAreLeftAlone) {
    QPushButton button;
    QChar key('x');
    // A control that is not a line edit leaves the key untouched, and NumChange on it must simply
    // return.
    NumKeyPress(&button, key, true);
    EXPECT_EQ(key, QChar('x'));
    NumChange(&button);
}

TEST(NumEditFilterTest, TypedKeysAndEmptiedFieldsOfARealField) {
    QLineEdit field("0");
    auto* filter = new NumEditFilter(&field, true);
    field.selectAll();
    // Trace: with all text selected, '1' replaces "0"; 'a' is refused; '2', '.' and '3' pass; the
    // second '.' and the ',' are refused. The '-' is refused because the caret is not at 0 and
    // negatives are off. Then '4' passes, and the space and 'x' are refused, leaving "12.34".
    QTest::keyClicks(&field, "1a2.3.,-4 x");
    EXPECT_EQ(field.text(), "12.34");

    // Emptying the field leaves "0" in it.
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "0");
    field.clear();
    EXPECT_EQ(field.text(), "0");

    // Ctrl+V arrives as character 22 and is refused, so nothing is pasted.
    field.setText("5");
    // A raw key event carries character 22 as its text, as Ctrl+V does, so the filter's character
    // rule sees it.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    QApplication::sendEvent(&field, &paste);
    EXPECT_EQ(field.text(), "5");

    field.setCursorPosition(0);
    // With negatives off, a minus at the start is refused. After setNoNegatives(false) the same
    // key goes in.
    QTest::keyClick(&field, '-');
    EXPECT_EQ(field.text(), "5");
    filter->setNoNegatives(false);
    QTest::keyClick(&field, '-');
    EXPECT_EQ(field.text(), "-5");
    // Keys without a character still move the caret.
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClick(&field, '0');
    EXPECT_EQ(field.text(), "-50");
}

// Enter, Escape and Tab carry no digit, yet they must still press the default button, reject the
// dialog and move focus.
TEST(NumEditFilterTest, EnterEscAndTabStillReachTheDialog) {
    QDialog dialog;
    auto* field = new QLineEdit("7", &dialog);
    auto* next = new QLineEdit(&dialog);
    auto* confirm = new QPushButton("Confirma", &dialog);
    confirm->setDefault(true);
    QObject::connect(confirm, &QPushButton::clicked, &dialog, &QDialog::accept);
    new NumEditFilter(field, false);
    dialog.show();
    // The dialog must be the active window for key focus and the default button to take effect.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();

    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The dialog is shown again after the accept so that Escape has a visible dialog to reject.
    dialog.show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(field->text(), "7");
}

// Records what a direct layer's render callback draws.
class RecordingCanvas : public korv::scene::DirectCanvas {
public:
    void setColor(const korv::scene::Color& c) override { colour = c; }
    void setPointSize(float) override {}
    void setLineWidth(float) override {}
    void drawPoint(const QVector3D&) override {}
    void drawLine(const QVector3D&, const QVector3D&) override {}
    void drawText(const QVector3D& point, const QString& text, const QPointF& offset) override {
        texts.push_back({point, text, offset});
    }

    struct Text {
        QVector3D point;
        QString text;
        QPointF offset;
    };
    korv::scene::Color colour;
    std::vector<Text> texts;
};

TEST(TextOutTest, LabelsStartAFixedScreenDistanceFromTheirPoint) {
    // A label starts (0.05, 0.5) away from its point, divided by the first argument. Scale 2 gives
    // 1 + 0.025 and 1 + 0.25, and scale 1 gives 3.5 + 0.05 and 0 + 0.5.
    EXPECT_EQ(TextRasterPosition(2, 1, 1, 0), QVector3D(1.025f, 1.25f, 0));
    EXPECT_EQ(TextRasterPosition(1, 3.5, 0, 0), QVector3D(3.55f, 0.5f, 0));

    RecordingCanvas canvas;
    GLTextOut(canvas, "    7", BitmapHelvetica10, 2, 1, 1, 0);
    // Empty text draws nothing, so only one record is kept. Leading spaces survive, and no extra
    // screen offset is passed.
    GLTextOut(canvas, "", BitmapHelvetica10, 2, 1, 1, 0);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].text, "    7");
    EXPECT_EQ(canvas.texts[0].point, QVector3D(1.025f, 1.25f, 0));
    EXPECT_EQ(canvas.texts[0].offset, QPointF());
}

TEST(RGBAlfaTest, HoldsAColourAndMakesItTheDrawingColour) {
    TRGBAlfa colour(0, 0, 0, 1);
    colour.SetRGBA(0.25, 0.5, 1, 0.75);
    EXPECT_EQ(colour.R, 0.25);
    EXPECT_EQ(colour.G, 0.5);
    EXPECT_EQ(colour.B, 1);
    EXPECT_EQ(colour.Alfa, 0.75);
    RecordingCanvas canvas;
    // GLColor hands all four components to the canvas as floats.
    colour.GLColor(canvas);
    EXPECT_EQ(canvas.colour, (korv::scene::Color{0.25f, 0.5f, 1.0f, 0.75f}));
}

} // namespace
