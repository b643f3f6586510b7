#pragma once

#include "platform/ToolDialog.h"

class QLabel;
class QPushButton;
class TStringGrid;

// The basic load case table: 20 rows, column 0 the fixed key "Carregamento Básico " followed by the
// case number, column 1 the case's name. The grid's Tag is the number of basic load cases: the
// named rows counted from the first one up to the first row without a name.
class TForm6 : public korv::ToolDialog {
public:
    static constexpr int Rows = 20;

    explicit TForm6(QWidget* mainWindow);

    // Writes the 20 keys and empties the names; Tag is left as it is.
    void FormCreate();
    // "Confirma": counts the cases into Tag, then closes.
    void BitBtn1Click();

    QLabel* Label1;
    QPushButton* BitBtn1;
    TStringGrid* StringGrid1;
};
