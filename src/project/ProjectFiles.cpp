#include "project/ProjectFiles.h"

#include "app/Form1.h"
#include "app/Forms.h"
#include "app/ProjectDataDialog.h"

#include <QLineEdit>

ProjectTables ProjectTablesShown(const TForm1& form) {
    return {form.loadCases, Form8->Edit1->text(), Form8->Edit2->text()};
}

void ShowProjectTables(TForm1& form, const ProjectTables& tables) {
    form.loadCases = tables.loadCases;
    Form8->Edit1->setText(tables.model);
    Form8->Edit2->setText(tables.author);
}
