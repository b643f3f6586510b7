// Spin edits: typed text read as a whole number of the range; only the count controls and the
// combination selector refuse typing.
#include "AppFixture.h"

#include "app/CombinationsDialog.h"
#include "app/ImperfectionsDialog.h"
#include "app/controls/SpinEdit.h"

namespace {

// Selects the whole text and types `text` over it, as the user does; an empty text deletes it.
void TypeOver(TSpinEdit& spin, const QString& text) {
    spin.setFocus();
    QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&spin, Qt::Key_Delete);
    QTest::keyClicks(&spin, text);
}

TEST(SpinEditTest, TypedTextIsReadAsAWholeNumberOfTheRange) {
    const struct {
        const char* typed;
        const char* shown;
        int value;
    } cases[] = {
        {"3", "3", 3},  {"20", "20", 20},
        {"25", "2", 2}, // the key that would leave the range is refused
        {"x", "7", 7},  // so is a letter
        {"", "", 1},    // an emptied box counts as the lowest value, not the one before
        {"0", "0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TSpinEdit spin(nullptr, 1, 20, 7, TSpinEdit::Entry::Typed);
        spin.show();
        TypeOver(spin, c.typed);
        EXPECT_EQ(spin.text(), c.shown);
        EXPECT_EQ(spin.shownValue(), c.value);
    }
}

using ProgramSpinEditTest = AppFixture;

// The basic load case of the property editor is typed in; the other three change by their
// arrows only.
TEST_F(ProgramSpinEditTest, OnlyTheLoadCaseTakesTypedText) {
    ShowMainWindow();
    const struct {
        const char* what;
        TSpinEdit* spin;
        bool typed;
    } spins[] = {
        {"basic load case", Form1->loadCaseSelector, true},
        {"combination count", Form5->combinationCount, false},
        {"imperfection percentage", Form11->percentageSelector, false},
        {"combination selector", Form1->combinationSelector, false},
    };
    for (const auto& s : spins) {
        SCOPED_TRACE(s.what);
        QWidget* window = s.spin->window();
        window->show();
        const int start = s.spin->value();
        TypeOver(*s.spin, "4");
        EXPECT_EQ(s.spin->shownValue(), s.typed ? 4 : start);
        if (window != Form1)
            window->hide();
    }
}

} // namespace
