#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/Form1.h"
#include "app/Forms.h"
#include "app/ProjectDataDialog.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/StringGrid.h"
#include "platform/IniFile.h"
#include "platform/NumberParse.h"
#include "project/CombinationFile.h"

#include <QLineEdit>

namespace {

const QString ModelSection = "Dados do Modelo";
const QString CasesSection = "Carregamentos Básicos";

} // namespace

// The combination table and the project data: the combination file, then the project data file.
void TForm1::SaveProject() {
    const TStringGrid& table = *Form5->StringGrid1;
    CombinationFile::Combinations combinations;
    for (int row = 1; row < table.RowCount(); ++row) {
        QStringList factors;
        for (int col = 0; col < CombinationFile::FactorsPerCombination; ++col)
            factors.append(table.Cells(col, row));
        combinations.append(factors);
    }
    CombinationFile::Write(ProjectDir + ProjectName + ".lib", combinations);

    korv::IniFile data(ProjectDir + ProjectName + "_cb.lib");
    data.writeString(ModelSection, "Modelo", Form8->Edit1->text());
    data.writeString(ModelSection, "Responsável", Form8->Edit2->text());
    const TStringGrid& cases = *Form6->StringGrid1;
    data.writeString(CasesSection, "Tag", QString::number(cases.Tag));
    for (int row = 0; row < TForm6::Rows; ++row)
        data.writeString(CasesSection, cases.Cells(0, row), cases.Cells(1, row));
}

// Reads back what SaveProject wrote. A missing project data file leaves every field at its
// default: empty texts, no basic load cases, no names.
void TForm1::ReadProject() {
    const CombinationFile::Combinations combinations =
        CombinationFile::Read(ProjectDir + ProjectName + ".lib");
    TStringGrid& table = *Form5->StringGrid1;
    Form5->SpinEdit1->setValue(int(combinations.size()));
    table.SetRowCount(int(combinations.size()) + 1);
    for (int row = 1; row <= combinations.size(); ++row)
        for (int col = 0; col < CombinationFile::FactorsPerCombination; ++col)
            table.SetCells(col, row, combinations[row - 1][col]);

    const korv::IniFile data(ProjectDir + ProjectName + "_cb.lib");
    Form8->Edit1->setText(data.readString(ModelSection, "Modelo", ""));
    Form8->Edit2->setText(data.readString(ModelSection, "Responsável", ""));
    TStringGrid& cases = *Form6->StringGrid1;
    cases.Tag = korv::strToInt(data.readString(CasesSection, "Tag", "0"));
    for (int row = 0; row < TForm6::Rows; ++row)
        cases.SetCells(1, row, data.readString(CasesSection, cases.Cells(0, row), ""));
}
