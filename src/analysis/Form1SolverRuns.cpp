#include "analysis/CloseDuringRun.h"
#include "analysis/ExchangeFiles.h"
#include "analysis/ProcessingFatalError.h"
#include "analysis/ProgressBox.h"
#include "analysis/ResultReader.h"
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
#include <optional>

namespace {

QString runName(const SolverRun& run) {
    const QString kind =
        run.kind == SolverRun::Kind::BasicLoadCase ? "Carregamento Básico " : "Combinação ";
    return kind + QString::number(run.number);
}

void loadResults(TForm1& form, const SolverRun& run, bool lastRun, TakenResultFiles* taken) {
    const QString members = ExchangeFile(form.StartDir, "esforcos");
    if (run.kind == SolverRun::Kind::BasicLoadCase) {
        form.LoadBasicResults(members, run.number - 1, taken);
    } else {
        form.LoadResults(members, run.number - 1, taken);
        if (lastRun)
            form.progressText->hide();
    }
}

// The results of a run, taken from the exchange folder before its files went, and read while the
// next run's solver works: on a large model reading them takes about as long as the solving.
struct PendingResults {
    SolverRun run;
    bool lastRun;
    TakenResultFiles files;
};

void readPending(TForm1& form, std::optional<PendingResults>& pending) {
    if (!pending)
        return;
    PendingResults results = std::move(*pending);
    pending.reset();
    loadResults(form, results.run, results.lastRun, &results.files);
}

// A solver that refused the model said why: a modelling error that ends the command. One that
// left no results and no reason died: the program cannot go on. A run that left only some of its
// files is read at once, as that ends the program too.
void takeResults(TForm1& form, const SolverRun& run, bool lastRun,
                 const korv::ExternalProgram& solver, std::optional<PendingResults>& pending) {
    const QString members = ExchangeFile(form.StartDir, "esforcos");
    if (!QFile::exists(members)) {
        const QString reason = solver.failureReason();
        if (reason.isEmpty())
            EndAfterMissingResultFile(form);
        throw korv::Error(runName(run) + ": " + ReasonForUser(reason, *NodeList, *ElementList));
    }
    TakenResultFiles files = TakeResultFiles(members, ExchangeFile(form.StartDir, "desnov"),
                                             ExchangeFile(form.StartDir, "fort.22"));
    if (files.complete())
        pending = PendingResults{run, lastRun, std::move(files)};
    else
        loadResults(form, run, lastRun, nullptr);
}

// Input file, solver, results. The run's exchange files go at its end, also when an error ends
// the command in the middle of it; only the fatal end of the program leaves them.
void runSolver(TForm1& form, const SolverRun& run, bool lastRun,
               std::optional<PendingResults>& pending) {
    try {
        WriteSolverInput(
            {CurrentAnalysisModel(), int(form.analysisType), form.loadCases.combinations(), run});
        ShowProgressText(*form.progressText, form, runName(run) + ": Processando...");
        korv::ExternalProgram solver;
        if (solver.start("quenoro.exe", QDir::currentPath())) {
            const CloseDuringRun closeBox(form, solver);
            readPending(form, pending);
            solver.wait();
            closeBox.endIfStopped();
            takeResults(form, run, lastRun, solver, pending);
        } else {
            korv::showMessage("Erro ao iniciar o programa de processamento!");
            readPending(form, pending);
        }
    } catch (const std::exception&) {
        DeleteExchangeFiles(form.StartDir);
        // The run before was over before this one began: its results are read all the same, and
        // an error of theirs is the one the command ends with.
        readPending(form, pending);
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
    std::optional<PendingResults> pending;
    for (const int number : loadCases.casesToRun())
        runSolver(*this, SolverRun::basicLoadCase(number), false, pending);
    const int combinations = loadCases.combinationCount();
    for (int k = 1; k <= combinations; ++k)
        runSolver(*this, SolverRun::combination(k), k == combinations, pending);
    readPending(*this, pending);
}
