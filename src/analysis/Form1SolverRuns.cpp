#include "analysis/CloseDuringRun.h"
#include "analysis/ExchangeFiles.h"
#include "analysis/ProcessingFatalError.h"
#include "analysis/ProgressBox.h"
#include "analysis/SolverInput.h"
#include "analysis/SolverReason.h"
#include "app/Form1.h"
#include "model/ModelLists.h"
#include "platform/Error.h"
#include "platform/ExternalProgram.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QTextEdit>

#include <exception>

namespace {

QString runName(const SolverRun& run) {
    const QString kind =
        run.kind == SolverRun::Kind::BasicLoadCase ? "Carregamento Básico " : "Combinação ";
    return kind + QString::number(run.number);
}

// A solver that refused the model said why: a modelling error that ends the command. One that
// left no results and no reason died: the program cannot go on.
void readResults(TForm1& form, const SolverRun& run, bool lastRun,
                 const korv::ExternalProgram& solver) {
    const QString members = ExchangeFile(form.StartDir, "esforcos");
    if (!QFile::exists(members)) {
        const QString reason = solver.failureReason();
        if (reason.isEmpty())
            EndAfterMissingResultFile(form);
        throw korv::Error(runName(run) + ": " + ReasonForUser(reason, *NodeList, *ElementList));
    }
    if (run.kind == SolverRun::Kind::BasicLoadCase) {
        form.LoadBasicResults(members, run.number - 1);
    } else {
        form.LoadResults(members, run.number - 1);
        if (lastRun)
            form.progressText->hide();
    }
}

// Input file, solver, results. The run's exchange files go at its end, also when an error ends
// the command in the middle of it; only the fatal end of the program leaves them.
void runSolver(TForm1& form, const SolverRun& run, bool lastRun) {
    try {
        WriteSolverInput(
            {CurrentAnalysisModel(), int(form.analysisType), form.loadCases.combinations(), run});
        ShowProgressText(*form.progressText, form, runName(run) + ": Processando...");
        korv::ExternalProgram solver;
        if (solver.start("quenoro.exe", QDir::currentPath())) {
            const CloseDuringRun closeBox(form, solver);
            solver.wait();
            closeBox.endIfStopped();
            readResults(form, run, lastRun, solver);
        } else {
            korv::showMessage("Erro ao iniciar o programa de processamento!");
        }
    } catch (const std::exception&) {
        DeleteExchangeFiles(form.StartDir);
        throw;
    }
    DeleteExchangeFiles(form.StartDir);
}

} // namespace

void TForm1::CreateFile() {
    // The exchange folder stays the current folder from here on; a missing one is not reported.
    QDir::setCurrent(ExchangeFolder(StartDir));
    BasicReactions.clear();
    CombReactions.clear();
    for (const int number : loadCases.casesToRun())
        runSolver(*this, SolverRun::basicLoadCase(number), false);
    const int combinations = loadCases.combinationCount();
    for (int k = 1; k <= combinations; ++k)
        runSolver(*this, SolverRun::combination(k), k == combinations);
}
