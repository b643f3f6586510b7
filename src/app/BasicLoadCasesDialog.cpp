/*
 * Edits the names of the 20 basic load cases in a grid whose first column holds fixed keys.
 * editLoadCases copies the names from LoadCases into the grid and opens the dialog. Every way of
 * closing passes through done(), which stores the names and closes only when all of them can be
 * kept. "Confirma" also recounts the named cases. Names are checked before anything changes, so a
 * refused name leaves the grid and LoadCases as they were.
 */
#include "app/BasicLoadCasesDialog.h"

#include "app/controls/FontPixels.h"
#include "app/controls/StringGrid.h"
#include "model/LoadCases.h"
#include "platform/Command.h"
#include "platform/IniFile.h"
#include "platform/StorableText.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm6::TForm6(QWidget* mainWindow, LoadCases& loadCases)
    : korv::ToolDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      loadCases(loadCases) {
    setWindowTitle("Carregamentos Básicos");
    resize(338, 323);
    headingLabel = new QLabel("Definição dos Carregamentos Básicos", this);
    confirmButton = new QPushButton("Confirma", this);
    confirmButton->setAutoDefault(false);
    // Two columns and one row per basic case; column 0 is the fixed key column.
    caseGrid = new TStringGrid(this, TStringGrid::FixedFirstColumn, 2, LoadCases::BasicCases);
    caseGrid->verticalHeader()->setFixedWidth(150);
    SetFontPixels(caseGrid->verticalHeader(), 11);
    caseGrid->verticalHeader()->setDefaultSectionSize(24);
    caseGrid->horizontalHeader()->setDefaultSectionSize(150);
    caseGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caseGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    caseGrid->setTabKeyNavigation(true);

    auto* heading = new QHBoxLayout;
    heading->addWidget(headingLabel, 1);
    heading->addWidget(confirmButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addLayout(heading);
    column->addWidget(caseGrid, 1);

    korv::connectCommand(confirmButton, &QPushButton::clicked, this, &TForm6::confirmCases);
    // Until editLoadCases runs, the grid shows the keys with empty names.
    fillKeys();
}

void TForm6::fillKeys() {
    for (int r = 0; r < LoadCases::BasicCases; ++r) {
        caseGrid->SetCells(0, r, LoadCases::caseKey(r + 1));
        caseGrid->SetCells(1, r, "");
    }
}

void TForm6::editLoadCases() {
    const QStringList& names = loadCases.caseNames();
    for (int r = 0; r < LoadCases::BasicCases; ++r)
        caseGrid->SetCells(1, r, names[r]);
    openTool();
}

void TForm6::confirmCases() {
    // On a refused name the dialog stays open and no recount happens.
    if (!keepNames())
        return;
    // The count runs after setCaseNames, so it sees the names just typed.
    loadCases.countNamedCases();
    // accept() passes through done(), which runs keepNames again on the names written back.
    accept();
}

void TForm6::done(int result) {
    // Escape, closing the window and accept all land here; a refused name keeps the dialog open.
    if (keepNames())
        korv::ToolDialog::done(result);
}

// A name is kept as the project data file gives it back, and shown so: a name of blanks alone,
// which that file cannot hold, names no case, here as after the project is opened again.
bool TForm6::keepNames() {
    QStringList names;
    // Every row is checked before anything is stored; the first refusal returns with the grid and
    // LoadCases untouched.
    for (int r = 0; r < LoadCases::BasicCases; ++r) {
        const QString typed = caseGrid->Cells(1, r);
        if (!korv::acceptStorableText(typed))
            return false;
        names.append(korv::iniValueAsRead(typed));
    }
    // The grid is rewritten with each name as stored, so it shows exactly what the project file
    // will give back.
    for (int r = 0; r < LoadCases::BasicCases; ++r)
        caseGrid->SetCells(1, r, names[r]);
    loadCases.setCaseNames(names);
    return true;
}
