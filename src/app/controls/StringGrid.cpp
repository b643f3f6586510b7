/*
 * Maps the grid's (column, row) addresses, fixed cells included, onto a QTableWidget whose
 * horizontal or vertical header plays the fixed row or column. The table itself therefore holds
 * one row or one column fewer. Cells and SetCells choose the header item or the body item by
 * comparing the address with the fixed count, and the count getters add the fixed one back.
 */
#include "app/controls/StringGrid.h"

#include <QHeaderView>

TStringGrid::TStringGrid(QWidget* parent, Fixed fixed, int colCount, int rowCount)
    : QTableWidget(parent), fixed(fixed) {
    // For example, FixedFirstRow with 5 columns and 4 rows makes a table of 5 columns and 3 body
    // rows.
    setColumnCount(colCount - fixedCols());
    setRowCount(rowCount - fixedRows());
    // Only the header that plays the fixed row or column is shown.
    horizontalHeader()->setVisible(fixed == FixedFirstRow);
    verticalHeader()->setVisible(fixed == FixedFirstColumn);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setCornerButtonEnabled(false);
}

QString TStringGrid::Cells(int col, int row) const {
    const QTableWidgetItem* cell = nullptr;
    // With a fixed first row, row 0 reads a column heading; with a fixed first column, column 0
    // reads a row key. A cell with no item gives an empty string.
    if (row < fixedRows())
        cell = horizontalHeaderItem(col);
    else if (col < fixedCols())
        cell = verticalHeaderItem(row);
    else
        cell = item(row - fixedRows(), col - fixedCols());
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
    // A cell outside the grid holds nothing (and the table would drop a new item there unfreed).
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    const int r = row - fixedRows(), c = col - fixedCols();
    QTableWidgetItem* cell = row < fixedRows()   ? horizontalHeaderItem(col)
                             : col < fixedCols() ? verticalHeaderItem(row)
                                                 : item(r, c);
    if (cell)
        cell->setText(text);
    else if (row < fixedRows())
        setHorizontalHeaderItem(col, new QTableWidgetItem(text));
    else if (col < fixedCols())
        setVerticalHeaderItem(row, new QTableWidgetItem(text));
    else
        setItem(r, c, new QTableWidgetItem(text));
}

int TStringGrid::ColCount() const {
    return columnCount() + fixedCols();
}

int TStringGrid::RowCount() const {
    return rowCount() + fixedRows();
}

void TStringGrid::SetRowCount(int rows) {
    // Like RowCount, the count includes the fixed row.
    setRowCount(rows - fixedRows());
}

QList<QStringList> TStringGrid::Texts() const {
    QList<QStringList> rows;
    for (int row = 0; row < RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < ColCount(); ++col)
            cells.append(Cells(col, row));
        rows.append(cells);
    }
    return rows;
}

QRect TStringGrid::CellRect(int col, int row) const {
    return visualRect(model()->index(row - fixedRows(), col - fixedCols()));
}
