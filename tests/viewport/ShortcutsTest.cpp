// Keyboard shortcuts: they act from every window and every field, and the key still reaches the
// field.
#include "ViewportFixture.h"

#include "editing/LineEntryDialog.h"

namespace {

// Helpers for shortcuts that must act while something is selected or while an edit field holds the
// focus.
class ShortcutsTest : public ViewportTest {
protected:
    // Replaces any selection with one holding only the first bar, set directly rather than picked;
    // a bar must be drawn first, since bar(0) indexes the element list.
    void selectFirstBar() {
        form->Selection.emplace();
        form->Selection->append(bar(0));
    }
    // Focus in a spacing field, made editable by a click.
    void focusSpacingField() {
        QTest::mouseClick(form->GridXX, Qt::LeftButton);
        // The window is activated before the field takes the focus; the assertion stops the test
        // if the focus lands elsewhere, since the later keys would then prove nothing about a
        // focused field.
        form->activateWindow();
        form->GridXX->setFocus();
        ASSERT_EQ(form->focusWidget(), form->GridXX);
    }
};

TEST_F(ShortcutsTest, FunctionKeysSwitchTheToolButtons) {
    const struct {
        Qt::Key key;
        QToolButton* button;
        korv::scene::Object* layer; // the layer the button shows, if any
    } cases[] = {
        {Qt::Key_F3, form->gridButton, form->XYGrid},
        {Qt::Key_F5, form->nodeSnapButton, nullptr},
        {Qt::Key_F6, form->axesButton, form->Axes},
        {Qt::Key_F7, form->cursorButton, nullptr},
    };
    for (const auto& c : cases) {
        // Two presses show the button going both ways and leave it as it started.
        for (int press = 0; press < 2; ++press) {
            const bool before = c.button->isChecked();
            key(c.key);
            EXPECT_NE(c.button->isChecked(), before) << c.button->text().toStdString();
            // A button that has a layer must show or hide it in step with its checked state.
            if (c.layer) {
                EXPECT_EQ(c.layer->visible(), c.button->isChecked());
            }
        }
    }
}

TEST_F(ShortcutsTest, F4AndF5ShareTheSnapGroup) {
    key(Qt::Key_F3); // the grid first
    // F4 takes only once F3 has shown the grid; F5 then releases grid snap.
    key(Qt::Key_F4);
    EXPECT_TRUE(form->gridSnapButton->isChecked());
    key(Qt::Key_F5);
    EXPECT_TRUE(form->nodeSnapButton->isChecked());
    EXPECT_FALSE(form->gridSnapButton->isChecked());
}

TEST_F(ShortcutsTest, F2SelectsTheMouseToolAndEndsALine) {
    QTest::mouseClick(form->lineButton, Qt::LeftButton);
    click(pixelOf(0, 0));
    ASSERT_TRUE(form->modes.lineStarted);
    key(Qt::Key_F2);
    EXPECT_TRUE(form->pickButton->isChecked());
    EXPECT_FALSE(form->modes.lineStarted);
    // Unlike the F3 to F7 toggles, a second F2 leaves the mouse tool checked.
    key(Qt::Key_F2); // keeps it selected
    EXPECT_TRUE(form->pickButton->isChecked());
}

TEST_F(ShortcutsTest, ZoomKeysNeedCtrlAndWorkFromAnEditField) {
    focusSpacingField();
    form->GridXX->setText("5");
    drawBar(0, 0, 10, 0);
    selectFirstBar();
    // Without Ctrl, PageUp leaves the scale alone; with Ctrl it zooms by 1.1 and clears the
    // selection, though the spacing field keeps the focus.
    key(Qt::Key_PageUp);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(scale(), 1.1f);
    EXPECT_TRUE(form->Selection->isEmpty());
    key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(pan(), QVector3D(-5, 0, 0));
}

TEST_F(ShortcutsTest, CtrlDelDeletesTheSelectedBarsOnlyInEditView) {
    drawBar(0, 0, 10, 0);
    drawBar(10, 0, 20, 0);
    focusSpacingField();
    form->GridXX->setText("55");
    // With the caret before "55", deleting the word after it leaves the field empty, which it
    // shows as "0".
    form->GridXX->setCursorPosition(0);
    selectFirstBar();
    key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(ElementList->Count(), 2);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ElementList->Count(), 1);
    EXPECT_TRUE(form->Selection->isEmpty());
    // The key went on to the field too, which deleted the word after its caret.
    EXPECT_EQ(form->GridXX->text(), "0");

    // In the results view the same keys delete nothing.
    form->modes.view = View::Results;
    selectFirstBar();
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ElementList->Count(), 1);
}

TEST_F(ShortcutsTest, KeysActInTheLineEntryDialogToo) {
    QTest::mouseClick(form->lineButton, Qt::LeftButton);
    QTest::mouseClick(form->keyboardButton, Qt::LeftButton);
    ASSERT_TRUE(Form3->isVisible());
    Form3->startXField->setFocus();
    // Keys sent to the dialog's window, with the focus in its field, still toggle the main
    // window's grid.
    key(Qt::Key_F3, {}, Form3);
    EXPECT_TRUE(form->gridButton->isChecked());
    key(Qt::Key_Escape, {}, Form3); // Esc also cancels the dialog
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(ShortcutsTest, EscEndsTheSelectionButNotTheOutline) {
    drawBar(0, 0, 10, 0);
    // With the mouse tool, a click in empty space starts a rectangle pick and shows its outline.
    click(pixelOf(-5, 5));
    ASSERT_TRUE(form->ZRect->visible());
    form->Selection.emplace();
    form->Selection->append(bar(0));
    bar(0)->Rescale({1, 0, 0, 1}, scale());
    key(Qt::Key_Escape);
    EXPECT_TRUE(form->Selection->isEmpty());
    EXPECT_EQ(bar(0)->color(), form->ElementColor);
    EXPECT_TRUE(form->ZRect->visible());

    // The rectangle from (-5, 5) to (15, -5) encloses the bar from (0, 0) to (10, 0), so this pick
    // selects it again.
    moveTo(pixelOf(15, -5));
    click(pixelOf(15, -5)); // completes a new pick
    EXPECT_FALSE(form->ZRect->visible());
    EXPECT_TRUE(form->Selection->contains(bar(0)));
}

} // namespace
