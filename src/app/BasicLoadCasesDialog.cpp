#include "app/BasicLoadCasesDialog.h"

#include "app/controls/FontPixels.h"
#include "app/controls/StringGrid.h"
#include "model/LoadCases.h"
#include "platform/Command.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm6::TForm6(QWidget* mainWindow, LoadCases& loadCases)
    : korv::ToolDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      loadCases(loadCases) {
    setWindowTitle("Carregamentos Básicos");
    resize(338, 323);
    Label1 = new QLabel("Definição dos Carregamentos Básicos", this);
    BitBtn1 = new QPushButton("Confirma", this);
    BitBtn1->setAutoDefault(false);
    StringGrid1 = new TStringGrid(this, TStringGrid::FixedFirstColumn, 2, LoadCases::BasicCases);
    StringGrid1->verticalHeader()->setFixedWidth(150);
    SetFontPixels(StringGrid1->verticalHeader(), 11);
    StringGrid1->verticalHeader()->setDefaultSectionSize(24);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(150);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setTabKeyNavigation(true);

    auto* heading = new QHBoxLayout;
    heading->addWidget(Label1, 1);
    heading->addWidget(BitBtn1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addLayout(heading);
    column->addWidget(StringGrid1, 1);

    korv::connectCommand(BitBtn1, &QPushButton::clicked, this, &TForm6::BitBtn1Click);
    FormCreate();
}

void TForm6::FormCreate() {
    for (int r = 0; r < LoadCases::BasicCases; ++r) {
        StringGrid1->SetCells(0, r, LoadCases::caseKey(r + 1));
        StringGrid1->SetCells(1, r, "");
    }
}

void TForm6::editLoadCases() {
    const QStringList& names = loadCases.caseNames();
    for (int r = 0; r < LoadCases::BasicCases; ++r)
        StringGrid1->SetCells(1, r, names[r]);
    openTool();
}

void TForm6::BitBtn1Click() {
    keepNames();
    loadCases.countNamedCases();
    accept();
}

void TForm6::done(int result) {
    keepNames();
    korv::ToolDialog::done(result);
}

void TForm6::keepNames() {
    QStringList names;
    for (int r = 0; r < LoadCases::BasicCases; ++r)
        names.append(StringGrid1->Cells(1, r));
    loadCases.setCaseNames(names);
}
