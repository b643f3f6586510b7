#pragma once

#include <QTableWidget>

// A grid of texts addressed as (column, row), where a fixed first row holds the column headings
// and a fixed first column the row keys; fixed cells stay in view while the grid scrolls and are
// never edited. Row and column counts include the fixed ones.
class TStringGrid : public QTableWidget {
public:
    enum Fixed { FixedFirstRow, FixedFirstColumn };
    TStringGrid(QWidget* parent, Fixed fixed, int colCount, int rowCount);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    int ColCount() const;
    int RowCount() const;
    void SetRowCount(int rows);
    // Every cell's text, row by row, fixed cells included.
    QList<QStringList> Texts() const;
    // The cell's rectangle in the coordinates of the grid's viewport.
    QRect CellRect(int col, int row) const;

private:
    int fixedRows() const { return fixed == FixedFirstRow ? 1 : 0; }
    int fixedCols() const { return fixed == FixedFirstColumn ? 1 : 0; }
    Fixed fixed;
};
