#pragma once

#include "model/LoadCases.h"
#include "platform/ToolDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TSpinEdit;
class TStringGrid;

// The combination table: row 0 holds the headings, each further row one load combination, column 0
// the self-weight factor and columns 1 to 20 the factors of basic load cases 1 to 20, kept as the
// texts typed. The count control sets the number of combinations; the one-line editor laid over
// the focused cell is the only way to type a factor. The table needs no confirmation: however the
// dialog closes, the combinations go back to the window's load cases.
class TForm5 : public korv::ToolDialog {
public:
    static constexpr int Columns = LoadCases::FactorsPerCombination;

    explicit TForm5(QWidget* mainWindow, LoadCases& loadCases);

    // Fills the headings and one combination of "1" factors; the count control keeps its value.
    void fillTable();
    // Shows the combinations of the window's load cases, the count control at their number, then
    // opens.
    void editLoadCases();
    // The count control changed to `value`: rows are added (filled with "1") or dropped.
    void changeCombinationCount(int value);
    // The grid shows the focused cell at (col, row): the editor comes over it and takes the focus.
    void placeEditorOverCell(int col, int row);
    void copyEditorIntoCell();
    void done(int result) override;

    QLabel* countLabel;
    TSpinEdit* combinationCount;
    QPushButton* confirmButton;
    TStringGrid* factorGrid;
    QLineEdit* factorEditor; // in-place editor of the cell (editorColumn, editorRow)
    int editorColumn = 0;
    int editorRow = 0;

private:
    LoadCases& loadCases;
};
