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
    Label1 = new QLabel("Número de Combinações de Carregamentos", this);
    SetFontPixels(Label1, 12);
    Label1->setGeometry(10, 14, 280, 20);
    SpinEdit1 = new TSpinEdit(this, 1, 20, 1);
    SpinEdit1->setGeometry(292, 11, 56, 26);
    BitBtn1 = new QPushButton("Confirma", this);
    BitBtn1->setAutoDefault(false);
    BitBtn1->setGeometry(370, 8, 83, 32);

    StringGrid1 = new TStringGrid(this, TStringGrid::FixedFirstRow, Columns, 2);
    StringGrid1->setGeometry(8, 48, 445, 286);
    SetFontPixels(StringGrid1, 11); // "Peso Próprio" fits its 70-pixel column
    StringGrid1->horizontalHeader()->setFont(StringGrid1->font());
    StringGrid1->horizontalHeader()->setDefaultSectionSize(70);
    StringGrid1->horizontalHeader()->setFixedHeight(24);
    StringGrid1->verticalHeader()->setDefaultSectionSize(24);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Edit1 = new QLineEdit(StringGrid1->viewport());
    Edit1->setFrame(false);
    Edit1->hide();
    // Keys of a factor, negatives allowed; an emptied editor shows "0" before it is copied.
    new NumEditFilter(Edit1, false);

    connect(SpinEdit1, &QSpinBox::valueChanged, this,
            [this](int value) { SpinEdit1Change(value); });
    korv::connectCommand(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
    connect(StringGrid1, &QTableWidget::cellPressed, this,
            [this](int row, int col) { StringGrid1DrawCell(col, row + 1); });
    // Moving through the cells with the keys while the grid has the focus; a current cell that
    // changes because its row was dropped does not bring the editor.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row >= 0 && col >= 0 && StringGrid1->hasFocus())
            StringGrid1DrawCell(col, row + 1);
    });
    // The editor belongs to its cell: it follows the cell when the grid scrolls.
    auto follow = [this] {
        if (Edit1->isVisible())
            Edit1->setGeometry(StringGrid1->CellRect(GridEditCol, GridEditRow));
    };
    connect(StringGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(StringGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    // A cell filled by the program (a project read, a new project) shows through the editor
    // lying over it, as it is: an emptied cell is not turned into "0" behind the user's back.
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        if (cell->row() + 1 == GridEditRow && cell->column() == GridEditCol &&
            cell->text() != Edit1->text()) {
            const QSignalBlocker quiet(Edit1);
            Edit1->setText(cell->text());
        }
    });

    FormCreate();
}

void TForm5::FormCreate() {
    StringGrid1->SetRowCount(2);
    StringGrid1->SetCells(0, 0, "Peso Próprio");
    for (int c = 1; c < Columns; ++c)
        StringGrid1->SetCells(c, 0, QString("C. Básico %1").arg(c));
    for (int c = 0; c < Columns; ++c)
        StringGrid1->SetCells(c, 1, "1");
}

// The count control goes first, so that rows come and go as when the user steps it.
void TForm5::editLoadCases() {
    const LoadCases::Combinations& combinations = loadCases.combinations();
    SpinEdit1->setValue(int(combinations.size()));
    StringGrid1->SetRowCount(int(combinations.size()) + 1);
    for (int row = 1; row <= combinations.size(); ++row)
        for (int c = 0; c < Columns; ++c)
            StringGrid1->SetCells(c, row, combinations[row - 1].value(c));
    openTool();
}

void TForm5::SpinEdit1Change(int value) {
    const int rows = StringGrid1->RowCount();
    if (value + 1 > rows) {
        // Arrows add one row at a time; a value set by the program may add several.
        StringGrid1->SetRowCount(value + 1);
        for (int row = rows; row <= value; ++row)
            for (int c = 0; c < Columns; ++c)
                StringGrid1->SetCells(c, row, "1");
        return;
    }
    StringGrid1->SetRowCount(value + 1);
    GridEditCol = 0;
    GridEditRow = 1;
    Edit1->setText(StringGrid1->Cells(0, 1));
    Edit1->setGeometry(StringGrid1->CellRect(0, 1));
}

void TForm5::StringGrid1DrawCell(int col, int row) {
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
    GridEditCol = col;
    GridEditRow = row;
    Edit1->setGeometry(StringGrid1->CellRect(col, row));
    Edit1->setText(StringGrid1->Cells(col, row));
    Edit1->selectAll();
}

void TForm5::Edit1Change() {
    StringGrid1->SetCells(GridEditCol, GridEditRow, Edit1->text());
}

void TForm5::BitBtn1Click() {
    accept();
}

void TForm5::done(int result) {
    loadCases.setCombinations(StringGrid1->Texts().mid(1));
    korv::ToolDialog::done(result);
}
