#include "app/BasicLoadCasesDialog.h"

#include "app/controls/FontPixels.h"
#include "app/controls/StringGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm6::TForm6(QWidget* mainWindow)
    : korv::ToolDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle("Carregamentos Básicos");
    resize(338, 323);
    Label1 = new QLabel("Definição dos Carregamentos Básicos", this);
    BitBtn1 = new QPushButton("Confirma", this);
    BitBtn1->setAutoDefault(false);
    StringGrid1 = new TStringGrid(this, TStringGrid::FixedFirstColumn, 2, Rows);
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

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    FormCreate();
}

void TForm6::FormCreate() {
    for (int r = 0; r < Rows; ++r) {
        StringGrid1->SetCells(0, r, QString("Carregamento Básico %1").arg(r + 1));
        StringGrid1->SetCells(1, r, "");
    }
}

void TForm6::BitBtn1Click() {
    StringGrid1->Tag = 0;
    for (int r = 0; r < Rows && !StringGrid1->Cells(1, r).isEmpty(); ++r)
        ++StringGrid1->Tag;
    accept();
}
