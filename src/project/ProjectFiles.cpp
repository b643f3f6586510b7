// The combination table and the project data as the dialogs show them.
#include "project/ProjectFiles.h"

#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/Forms.h"
#include "app/ProjectDataDialog.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/StringGrid.h"

#include <QLineEdit>

QStringList CaseKeysShown() {
    QStringList keys;
    for (int row = 0; row < TForm6::Rows; ++row)
        keys.append(Form6->StringGrid1->Cells(0, row));
    return keys;
}

ProjectTables ProjectTablesShown() {
    ProjectTables tables;
    const TStringGrid& table = *Form5->StringGrid1;
    for (int row = 1; row < table.RowCount(); ++row) {
        QStringList factors;
        for (int col = 0; col < CombinationFile::FactorsPerCombination; ++col)
            factors.append(table.Cells(col, row));
        tables.combinations.append(factors);
    }
    tables.model = Form8->Edit1->text();
    tables.author = Form8->Edit2->text();
    const TStringGrid& cases = *Form6->StringGrid1;
    tables.caseCount = cases.Tag;
    tables.caseKeys = CaseKeysShown();
    for (int row = 0; row < TForm6::Rows; ++row)
        tables.caseNames.append(cases.Cells(1, row));
    return tables;
}

void ShowProjectTables(const ProjectTables& tables) {
    const CombinationFile::Combinations& combinations = tables.combinations;
    TStringGrid& table = *Form5->StringGrid1;
    Form5->SpinEdit1->setValue(int(combinations.size()));
    table.SetRowCount(int(combinations.size()) + 1);
    for (int row = 1; row <= combinations.size(); ++row)
        for (int col = 0; col < CombinationFile::FactorsPerCombination; ++col)
            table.SetCells(col, row, combinations[row - 1][col]);

    Form8->Edit1->setText(tables.model);
    Form8->Edit2->setText(tables.author);
    TStringGrid& cases = *Form6->StringGrid1;
    cases.Tag = tables.caseCount;
    for (int row = 0; row < TForm6::Rows; ++row)
        cases.SetCells(1, row, tables.caseNames.value(row));
}
