/*
 * Builds the project-data dialog, which edits a ProjectHeading held by reference. editHeading
 * loads both fields from the heading and opens the dialog. Every close goes through done: it
 * refuses to close while either text is one the project files cannot store. Otherwise it writes
 * both texts back in the form the ini reader would return them.
 */
#include "app/ProjectDataDialog.h"

#include "model/ProjectHeading.h"
#include "platform/Command.h"
#include "platform/IniFile.h"
#include "platform/StorableText.h"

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
    projectField = new QLineEdit(this);
    projectField->setGeometry(110, 10, 417, 24);
    auto* personLabel = new QLabel("Responsável:", this);
    personLabel->setGeometry(10, 45, 100, 22);
    personField = new QLineEdit(this);
    personField->setGeometry(110, 43, 417, 24);
    confirmButton = new QPushButton("Confirma", this);
    confirmButton->setAutoDefault(false);
    confirmButton->setGeometry(535, 12, 75, 55);
    // accept reaches the overridden done, so the texts are checked and stored the same way as on
    // any other close.
    korv::connectCommand(confirmButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm8::editHeading() {
    projectField->setText(heading.project);
    personField->setText(heading.person);
    openTool();
}

// The heading is kept as the project data file gives it back.
void TForm8::done(int result) {
    const ProjectHeading typed{projectField->text(), personField->text()};
    // Returning without calling the base done keeps the dialog open and leaves the heading
    // untouched.
    if (!korv::acceptStorableText(typed.project) || !korv::acceptStorableText(typed.person))
        return;
    // Storing the read-back form means the window keeps exactly what reloading the saved file
    // would give.
    heading = {korv::iniValueAsRead(typed.project), korv::iniValueAsRead(typed.person)};
    korv::ToolDialog::done(result);
}
