#include "app/ProjectDataDialog.h"

#include "model/ProjectHeading.h"
#include "platform/Command.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm8::TForm8(QWidget* mainWindow, ProjectHeading& heading)
    : korv::ToolDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      heading(heading) {
    setWindowTitle("Dados do Projeto");
    setFixedSize(618, 79);
    auto* projectLabel = new QLabel("Projeto:", this);
    projectLabel->setGeometry(10, 12, 100, 22);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(110, 10, 417, 24);
    auto* personLabel = new QLabel("Responsável:", this);
    personLabel->setGeometry(10, 45, 100, 22);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(110, 43, 417, 24);
    BitBtn1 = new QPushButton("Confirma", this);
    BitBtn1->setAutoDefault(false);
    BitBtn1->setGeometry(535, 12, 75, 55);
    korv::connectCommand(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm8::editHeading() {
    Edit1->setText(heading.project);
    Edit2->setText(heading.person);
    openTool();
}

void TForm8::done(int result) {
    heading = {Edit1->text(), Edit2->text()};
    korv::ToolDialog::done(result);
}
