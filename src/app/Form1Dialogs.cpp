#include "app/AnalysisTypeDialog.h"
#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/Form1.h"
#include "app/Forms.h"
#include "app/ImperfectionsDialog.h"
#include "app/ProjectDataDialog.h"

void TForm1::CombinaesdeCarregamentos1Click() {
    Form5->editLoadCases();
}

void TForm1::CarregamentosBsicos1Click() {
    Form6->editLoadCases();
}

void TForm1::DadosdoModelo1Click() {
    Form8->editHeading();
}

void TForm1::NLGClick() {
    analysisType = NLG->isChecked() ? AnalysisType::NonLinear : AnalysisType::Linear;
}

void TForm1::DefeitoAleatrio1Click() {
    Form11->exec();
}
