#include "app/CombinationsDialog.h"

#include "app/controls/FontPixels.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/StringGrid.h"
#include "model/LoadCases.h"
#include "model/NumericEdit.h"
#include "platform/Command.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

TForm5::TForm5(QWidget* mainWindow, LoadCases& loadCases)
    : korv::ToolDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      loadCases(loadCases) {
    setWindowTitle("Combinações de Carregamentos");
    setFixedSize(461, 342);
    countLabel = new QLabel("Número de Combinações de Carregamentos", this);
    SetFontPixels(countLabel, 12);
    countLabel->setGeometry(10, 14, 280, 20);
    combinationCount = new TSpinEdit(this, 1, 20, 1);
    combinationCount->setGeometry(292, 11, 56, 26);
    confirmButton = new QPushButton("Confirma", this);
    confirmButton->setAutoDefault(false);
    confirmButton->setGeometry(370, 8, 83, 32);

    factorGrid = new TStringGrid(this, TStringGrid::FixedFirstRow, Columns, 2);
    factorGrid->setGeometry(8, 48, 445, 286);
    SetFontPixels(factorGrid, 11); // "Peso Próprio" fits its 70-pixel column
    factorGrid->horizontalHeader()->setFont(factorGrid->font());
    factorGrid->horizontalHeader()->setDefaultSectionSize(70);
    factorGrid->horizontalHeader()->setFixedHeight(24);
    factorGrid->verticalHeader()->setDefaultSectionSize(24);
    factorGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    factorEditor = new QLineEdit(factorGrid->viewport());
    factorEditor->setFrame(false);
    factorEditor->hide();
    // Keys of a factor, negatives allowed; an emptied editor shows "0" before it is copied.
    new NumEditFilter(factorEditor, false);

    connect(combinationCount, &QSpinBox::valueChanged, this,
            [this](int value) { changeCombinationCount(value); });
    korv::connectCommand(confirmButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(factorGrid, &QTableWidget::cellPressed, this,
            [this](int row, int col) { placeEditorOverCell(col, row + 1); });
    // Moving through the cells with the keys while the grid has the focus; a current cell that
    // changes because its row was dropped does not bring the editor.
    connect(factorGrid, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row >= 0 && col >= 0 && factorGrid->hasFocus())
            placeEditorOverCell(col, row + 1);
    });
    // The editor belongs to its cell: it follows the cell when the grid scrolls.
    auto follow = [this] {
        if (factorEditor->isVisible())
            factorEditor->setGeometry(factorGrid->CellRect(editorColumn, editorRow));
    };
    connect(factorGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(factorGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(factorEditor, &QLineEdit::textChanged, this, [this] { copyEditorIntoCell(); });
    // A cell filled by the program (a project read, a new project) shows through the editor
    // lying over it, as it is: an emptied cell is not turned into "0" behind the user's back.
    connect(factorGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        if (cell->row() + 1 == editorRow && cell->column() == editorColumn &&
            cell->text() != factorEditor->text()) {
            const QSignalBlocker quiet(factorEditor);
            factorEditor->setText(cell->text());
        }
    });

    fillTable();
}

void TForm5::fillTable() {
    factorGrid->SetRowCount(2);
    factorGrid->SetCells(0, 0, "Peso Próprio");
    for (int c = 1; c < Columns; ++c)
        factorGrid->SetCells(c, 0, QString("C. Básico %1").arg(c));
    for (int c = 0; c < Columns; ++c)
        factorGrid->SetCells(c, 1, "1");
}

// The count control goes first, so that rows come and go as when the user steps it.
void TForm5::editLoadCases() {
    const LoadCases::Combinations& combinations = loadCases.combinations();
    combinationCount->setValue(int(combinations.size()));
    factorGrid->SetRowCount(int(combinations.size()) + 1);
    for (int row = 1; row <= combinations.size(); ++row)
        for (int c = 0; c < Columns; ++c)
            factorGrid->SetCells(c, row, combinations[row - 1].value(c));
    openTool();
}

void TForm5::changeCombinationCount(int value) {
    const int rows = factorGrid->RowCount();
    if (value + 1 > rows) {
        // Arrows add one row at a time; a value set by the program may add several.
        factorGrid->SetRowCount(value + 1);
        for (int row = rows; row <= value; ++row)
            for (int c = 0; c < Columns; ++c)
                factorGrid->SetCells(c, row, "1");
        return;
    }
    factorGrid->SetRowCount(value + 1);
    editorColumn = 0;
    editorRow = 1;
    factorEditor->setText(factorGrid->Cells(0, 1));
    factorEditor->setGeometry(factorGrid->CellRect(0, 1));
}

void TForm5::placeEditorOverCell(int col, int row) {
    factorEditor->show();
    factorEditor->raise();
    factorEditor->setFocus();
    editorColumn = col;
    editorRow = row;
    factorEditor->setGeometry(factorGrid->CellRect(col, row));
    factorEditor->setText(factorGrid->Cells(col, row));
    factorEditor->selectAll();
}

void TForm5::copyEditorIntoCell() {
    factorGrid->SetCells(editorColumn, editorRow, factorEditor->text());
}

void TForm5::done(int result) {
    loadCases.setCombinations(factorGrid->Texts().mid(1));
    korv::ToolDialog::done(result);
}
