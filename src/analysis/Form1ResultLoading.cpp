/*
 * Fills a ResultCase from the form and hands it to the result reader, either for a basic load case
 * or for a combination. If the reader reports a missing result file, the user is told and the
 * program ends. Scan moves the open result file past its next marker, if a file is open.
 */
#include "analysis/ExchangeFiles.h"
#include "analysis/ProcessingFatalError.h"
#include "analysis/ProgramEnd.h"
#include "analysis/ResultReader.h"
#include "app/Form1.h"
#include "model/ModelLists.h"
#include "platform/MessageBoxes.h"

namespace {

ResultCase resultCase(const TForm1& form, SolverRun::Kind series, const QString& fileName,
                      int index, TakenResultFiles* taken) {
    ResultCase c;
    c.Taken = taken;
    c.Series = series;
    c.Index = index;
    c.MemberFile = fileName;
    // The nodal and reaction files are always looked for under fixed names in the exchange folder;
    // only the member file comes from the caller.
    c.NodalFile = ExchangeFile(form.StartDir, "desnov");
    c.ReactionFile = ExchangeFile(form.StartDir, "fort.22");
    c.LongestBar = LongestBar(*ElementList);
    c.NodeCount = NodeList->Count();
    return c;
}

void readCase(TForm1& form, const ResultCase& c) {
    if (ReadCaseResults(c, form.Results, form.Report, form.ResultFile) ==
        ReadOutcome::ResultFileMissing)
        EndAfterMissingResultFile(form);
}

} // namespace

void TForm1::LoadBasicResults(const QString& FileName, int Index, TakenResultFiles* taken) {
    ResultCase c = resultCase(*this, SolverRun::Kind::BasicLoadCase, FileName, Index, taken);
    c.CaseCount = loadCases.caseCount();
    c.ReportSwitch = basicDisplacementsItem->isChecked();
    // The reader adds the nodal displacements heading only for a basic case at index 0, and does
    // so when either displacement item is checked.
    c.NodalSection =
        basicDisplacementsItem->isChecked() || combinationDisplacementsItem->isChecked();
    // value() gives an empty name for an index past the list, rather than failing.
    c.CaseName = loadCases.caseNames().value(Index);
    readCase(*this, c);
}

void TForm1::LoadResults(const QString& FileName, int Index, TakenResultFiles* taken) {
    ResultCase c = resultCase(*this, SolverRun::Kind::Combination, FileName, Index, taken);
    c.CaseCount = loadCases.combinationCount();
    c.ReportSwitch = combinationDisplacementsItem->isChecked();
    readCase(*this, c);
}

void TForm1::Scan() {
    if (ResultFile)
        ScanToMarker(*ResultFile);
}

void EndAfterMissingResultFile(TForm1& form) {
    // EditMode runs first because endProgram does not return.
    korv::showInformation("Erro de Processamento.\rO programa será encerrado.");
    form.EditMode();
    endProgram();
}
