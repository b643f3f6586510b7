#pragma once

#include "platform/ToolDialog.h"

class LoadCases;
class QLabel;
class QPushButton;
class TStringGrid;

// The basic load case table: 20 rows, column 0 the fixed key "Carregamento Básico " followed by the
// case number, column 1 the case's name, edited in place. The names go back to the window's load
// cases however the dialog closes; only "Confirma" counts the cases anew. A name that the project
// files cannot store keeps the dialog open, with a message, and the load cases as they were.
class TForm6 : public korv::ToolDialog {
public:
    explicit TForm6(QWidget* mainWindow, LoadCases& loadCases);

    // Writes the 20 keys and empties the names.
    void fillKeys();
    // Shows the names of the window's load cases, then opens.
    void editLoadCases();
    // "Confirma": keeps the names and counts the cases, then closes.
    void confirmCases();
    void done(int result) override;

    QLabel* headingLabel;
    QPushButton* confirmButton;
    TStringGrid* caseGrid;

private:
    // False, after the message, when a name cannot be stored; the load cases then stay.
    bool keepNames();

    LoadCases& loadCases;
};
