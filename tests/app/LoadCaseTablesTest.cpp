// The basic load case table and the combination table, edited through their dialogs.
#include "../support/LoadCaseEdits.h"
#include "AppFixture.h"

#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/StringGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Each test starts with the main window shown and Form6's grid at hand, with the dialog itself
// still closed.
class BasicLoadCasesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ShowMainWindow();
        grid = Form6->caseGrid;
    }

    void Open() {
        // Opening goes through the menu item, and the main window must be disabled while the
        // dialog is up.
        Form1->basicLoadCaseTableItem->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form6));
        ASSERT_FALSE(Form1->isEnabled());
    }

    // Types a name into column 1 of a row the way a user does: click the cell, type, Enter.
    void TypeName(int row, const QString& name) {
        // The click lands on the centre of the column 1 cell of the row, making it the current
        // cell.
        const QRect cell = grid->CellRect(1, row);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClicks(grid, name.left(1)); // the first key opens the cell's editor
        // After the first key, focus has to be on the cell editor; the assertion stops the helper
        // if the grid kept it.
        QWidget* cellEditor = QApplication::focusWidget();
        ASSERT_NE(cellEditor, grid);
        // The rest of the name goes to the editor, and Return commits it.
        QTest::keyClicks(cellEditor, name.mid(1));
        QTest::keyClick(cellEditor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid takes the text in on its next turn
    }

    TStringGrid* grid = nullptr;
};

TEST_F(BasicLoadCasesTest, HoldsTwentyKeyedRowsAndNoCases) {
    // There are 20 rows, one per basic case, with the case titles in column 0.
    EXPECT_EQ(grid->RowCount(), 20);
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->Cells(0, 0), "Carregamento Básico 1");
    EXPECT_EQ(grid->Cells(0, 19), "Carregamento Básico 20");
    for (int r = 0; r < 20; ++r)
        EXPECT_EQ(grid->Cells(1, r), "");
    EXPECT_EQ(Form1->loadCases.caseCount(), 0);
    EXPECT_EQ(Form6->windowTitle(), "Carregamentos Básicos");
}

TEST_F(BasicLoadCasesTest, ConfirmCountsNamesUpToTheFirstEmptyRow) {
    // Confirm counts named rows from the top and stops at the first empty one. Rows 0, 1 and 3
    // named give 2, because the empty row 2 stops the count. An empty row 0 gives 0 whatever
    // follows.
    const struct {
        std::vector<std::pair<int, QString>> names;
        int cases;
    } tables[] = {
        {{{0, "Permanente"}, {1, "Vento"}, {3, "Sismo"}}, 2},
        {{{1, "Vento"}, {2, "Sismo"}}, 0},
        {{{0, " "}}, 0}, // blanks alone name nothing: the project data file cannot hold them
        {{}, 0},
    };
    for (const auto& table : tables) {
        // The load cases are reset for each table so no names carry over from the previous one.
        Form1->loadCases = LoadCases();
        for (const auto& [row, name] : table.names)
            SetCaseName(Form1->loadCases, row + 1, name);
        Open();
        for (const auto& [row, name] : table.names)
            EXPECT_EQ(grid->Cells(1, row), name) << "the dialog shows the window's names";
        // Confirm closes the dialog and enables the main window again.
        QTest::mouseClick(Form6->confirmButton, Qt::LeftButton);
        EXPECT_EQ(Form1->loadCases.caseCount(), table.cases);
        EXPECT_FALSE(Form6->isVisible());
        EXPECT_TRUE(Form1->isEnabled());
    }
}

TEST_F(BasicLoadCasesTest, NamesTypedInPlaceAreCountedOnConfirm) {
    Open();
    TypeName(0, "Permanente");
    TypeName(1, "Sobrecarga");
    EXPECT_EQ(grid->Cells(1, 0), "Permanente");
    EXPECT_EQ(grid->Cells(1, 1), "Sobrecarga");
    QTest::mouseClick(Form6->confirmButton, Qt::LeftButton);
    EXPECT_EQ(Form1->loadCases.caseCount(), 2);
    // The counted names come back in row order.
    EXPECT_EQ(Form1->loadCases.countedCaseNames(), QStringList({"Permanente", "Sobrecarga"}));
}

TEST_F(BasicLoadCasesTest, ClosingOtherwiseKeepsTheOldCount) {
    // A count of 3 is set with no names, so a recount on closing would show up as a change.
    Form1->loadCases.setCaseCount(3);
    Open();
    TypeName(0, "Permanente");
    QTest::keyClick(Form6, Qt::Key_Escape);
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(Form1->loadCases.caseCount(), 3);
    // Escape leaves the count alone, but the typed name is still stored in the load cases.
    EXPECT_EQ(Form1->loadCases.caseNames()[0], "Permanente") << "the names stay";
    Open();
    // Reopening shows the stored name again.
    EXPECT_EQ(grid->Cells(1, 0), "Permanente");
}

class CombinationsTest : public AppFixture {
protected:
    // SetUp opens the combination dialog, so every test starts with it shown and the main window
    // disabled.
    void SetUp() override {
        AppFixture::SetUp();
        ShowMainWindow();
        Form1->combinationTableItem->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form5));
        grid = Form5->factorGrid;
        spin = Form5->combinationCount;
        editor = Form5->factorEditor;
    }

    void StepCount(Qt::Key arrow, int times) {
        // Each arrow key press steps the spin box by one.
        for (int i = 0; i < times; ++i)
            QTest::keyClick(spin, arrow);
    }

    void ClickCell(int col, int row) {
        // grid->item counts rows one less than Cells and CellRect, hence row - 1. Scrolling first
        // keeps the cell on screen for the click.
        grid->scrollToItem(grid->item(row - 1, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(col, row).center());
    }

    void ExpectRowOfOnes(int row) {
        // There are 21 columns: column 0 plus the 20 basic cases.
        for (int c = 0; c < 21; ++c)
            EXPECT_EQ(grid->Cells(c, row), "1") << "cell " << c << ", " << row;
    }

    TStringGrid* grid = nullptr;
    TSpinEdit* spin = nullptr;
    QLineEdit* editor = nullptr;
};

TEST_F(CombinationsTest, StartsWithOneCombinationOfOnes) {
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_EQ(Form5->windowTitle(), "Combinações de Carregamentos");
    EXPECT_EQ(grid->ColCount(), 21);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(spin->value(), 1);
    EXPECT_EQ(grid->Cells(0, 0), "Peso Próprio");
    EXPECT_EQ(grid->Cells(1, 0), "C. Básico 1");
    EXPECT_EQ(grid->Cells(20, 0), "C. Básico 20");
    ExpectRowOfOnes(1);
    EXPECT_FALSE(editor->isVisible());

    QTest::mouseClick(Form5->confirmButton, Qt::LeftButton);
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
}

TEST_F(CombinationsTest, CountControlAddsAndDropsRows) {
    // Two steps up give 3 combinations and 4 rows, the heading row included.
    StepCount(Qt::Key_Up, 2);
    EXPECT_EQ(spin->value(), 3);
    EXPECT_EQ(grid->RowCount(), 4);
    ExpectRowOfOnes(2);
    ExpectRowOfOnes(3);

    // Dropping row 3 moves the editor to cell (0, 1), showing its "1", and row 2 keeps its 0.5.
    grid->SetCells(5, 2, "0.5");
    grid->SetCells(5, 3, "7");
    StepCount(Qt::Key_Down, 1);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(Form5->editorColumn, 0);
    EXPECT_EQ(Form5->editorRow, 1);
    EXPECT_EQ(editor->text(), "1");
    EXPECT_EQ(editor->geometry(), grid->CellRect(0, 1));
    EXPECT_EQ(grid->Cells(5, 2), "0.5") << "no other cell changes";

    // Growing back gives row 3 fresh ones, not the 7 it held before.
    StepCount(Qt::Key_Up, 1);
    ExpectRowOfOnes(3);
    EXPECT_EQ(grid->ColCount(), 21);

    // Jumping straight from 1 to 20 still fills each new row with ones.
    spin->setValue(1);
    spin->setValue(20); // set by the program: every new row gets its ones
    EXPECT_EQ(grid->RowCount(), 21);
    for (int row = 2; row <= 20; ++row)
        ExpectRowOfOnes(row);
    // A value past 20 is held at 20.
    spin->setValue(25);
    EXPECT_EQ(spin->value(), 20) << "never more rows than the count can show";
}

TEST_F(CombinationsTest, TheTableGoesToTheLoadCasesHoweverTheDialogCloses) {
    StepCount(Qt::Key_Up, 1);
    // Cell (2, 2) gets 0.5, and the dialog is then closed with Escape rather than Confirm.
    ClickCell(2, 2);
    QTest::keyClicks(editor, "0.5");
    QTest::keyClick(Form5, Qt::Key_Escape);
    EXPECT_FALSE(Form5->isVisible());
    const LoadCases& cases = Form1->loadCases;
    ASSERT_EQ(cases.combinationCount(), 2);
    // combinations() is indexed by grid row minus one and then by column, so cell (2, 2) is
    // combinations()[1][2].
    EXPECT_EQ(cases.combinations()[1][2], "0.5");
    EXPECT_EQ(cases.combinations()[1][3], "1");

    // Changed behind the closed dialog, as a project read does.
    SetCombinationCount(Form1->loadCases, 3);
    // SetFactor takes the grid row and then the column, so cell (4, 3) lands in
    // combinations()[2][4].
    SetFactor(Form1->loadCases, 3, 4, "2");
    Form1->combinationTableItem->trigger();
    EXPECT_EQ(spin->value(), 3);
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(4, 3), "2");
    // After the count is set behind the dialog, the earlier 0.5 in cell (2, 2) does not come back.
    EXPECT_EQ(grid->Cells(2, 2), "1");
    QTest::mouseClick(Form5->confirmButton, Qt::LeftButton);
    EXPECT_EQ(cases.combinations()[2][4], "2");
}

TEST_F(CombinationsTest, HeadingsOnlyTableHoldsNoCellBelowThem) {
    // A count of 0 leaves the heading row alone; cells below it read empty and writes to them are
    // dropped.
    Form5->changeCombinationCount(0);
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->Cells(0, 1), "") << "the editor's cell is gone, and writing it stores nothing";
    grid->SetCells(3, 5, "2");
    EXPECT_EQ(grid->Cells(3, 5), "");
    EXPECT_EQ(grid->Cells(0, 0), "Peso Próprio");
}

TEST_F(CombinationsTest, UpAndDownBeforeAnyClickKeepsHeadingsAndFactors) {
    // Stepping up and straight back down before any click leaves the table as it started.
    StepCount(Qt::Key_Up, 1);
    StepCount(Qt::Key_Down, 1);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(0, 0), "Peso Próprio");
    EXPECT_EQ(grid->Cells(0, 1), "1");
    EXPECT_FALSE(editor->isVisible()) << "the editor's visibility does not change";
}

TEST_F(CombinationsTest, EditorComesOverTheClickedCell) {
    StepCount(Qt::Key_Up, 1);
    // Clicking a factor cell puts the focused editor over it with its text selected.
    ClickCell(3, 2);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(Form5->editorColumn, 3);
    EXPECT_EQ(Form5->editorRow, 2);
    EXPECT_EQ(editor->geometry(), grid->CellRect(3, 2));
    EXPECT_EQ(editor->selectedText(), "1") << "typing replaces the factor";

    // Each keystroke is written to the grid cell at once.
    QTest::keyClicks(editor, "-0.5");
    EXPECT_EQ(grid->Cells(3, 2), "-0.5");
    QTest::keyClicks(editor, ".-x,");
    EXPECT_EQ(grid->Cells(3, 2), "-0.5")
        << "a second point, a late minus and letters are swallowed";

    ClickCell(0, 1);
    // Backspace on the selected "1" empties the editor, which then shows 0 and stores 0.
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), "0");
    EXPECT_EQ(grid->Cells(0, 1), "0") << "an emptied factor becomes 0";
    editor->selectAll();
    QTest::keyClicks(editor, "1.35");
    EXPECT_EQ(grid->Cells(0, 1), "1.35") << "factors are kept as typed";
    EXPECT_EQ(grid->Cells(3, 2), "-0.5");
}

TEST_F(CombinationsTest, EditorShowsACellThatTheProgramRefills) {
    StepCount(Qt::Key_Up, 2);
    ClickCell(4, 3);
    QTest::keyClicks(editor, "2.5");
    // A value the program writes into the edited cell shows in the editor as it is, even when
    // empty, without becoming 0.
    grid->SetCells(4, 3, "");
    EXPECT_EQ(editor->text(), "");
    EXPECT_EQ(grid->Cells(4, 3), "") << "left as the program put it";
    Form5->fillTable();
    // After refilling, dropping back to one combination moves the editor to cell (0, 1), which
    // shows its 1.
    spin->setValue(1);
    EXPECT_EQ(editor->text(), "1");
    EXPECT_EQ(grid->Cells(0, 1), "1");
}

TEST_F(CombinationsTest, EditorFollowsItsCellWhenTheGridScrolls) {
    // With 20 combinations the grid has to scroll to reach item (19, 20), and the editor must
    // still cover cell (2, 3) afterwards.
    spin->setValue(20);
    ClickCell(2, 3);
    grid->scrollToItem(grid->item(19, 20));
    EXPECT_EQ(editor->geometry(), grid->CellRect(2, 3));
    QTest::keyClicks(editor, "2");
    EXPECT_EQ(grid->Cells(2, 3), "2");
}

} // namespace
