/*
 * Slots behind the model-data menu items: each one opens the dialog held by a global form, and the
 * NLG item's tick sets the analysis type.
 */
#include "app/AnalysisTypeDialog.h"
#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/Form1.h"
#include "app/Forms.h"
#include "app/ImperfectionsDialog.h"
#include "app/ProjectDataDialog.h"

void TForm1::openCombinationTable() {
    Form5->editLoadCases();
}

void TForm1::openBasicLoadCaseTable() {
    Form6->editLoadCases();
}

void TForm1::openProjectData() {
    Form8->editHeading();
}

void TForm1::takeAnalysisTypeFromItem() {
    // Ticked means non-linear and unticked means linear.
    analysisType = nonLinearItem->isChecked() ? AnalysisType::NonLinear : AnalysisType::Linear;
}

void TForm1::openImperfections() {
    Form11->exec();
}
