#include "analysis/CloseDuringRun.h"
#include "analysis/ExchangeFiles.h"
#include "analysis/ExchangeLock.h"
#include "analysis/ProcessingFatalError.h"
#include "analysis/ProgressBox.h"
#include "analysis/ResultReader.h"
#include "analysis/SolverInput.h"
#include "app/Form1.h"
#include "platform/Error.h"
#include "platform/ExternalProgram.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QTextEdit>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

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

// The results of a run, taken from the exchange folder before its files went.
struct PendingResults {
    SolverRun run;
    bool lastRun;
    TakenResultFiles files;
};

// Work the window has to do anyway, done while a solver works rather than between the runs: on
// a large model the report's data part, reading a run's results and making the next run's input
// each take a good part of a solver run. Held work is done in the order it would have been done
// between the runs, so the report and the errors come out the same.
class WorkWhileSolving {
public:
    explicit WorkWhileSolving(std::function<void()> beforeAnyRun)
        : beforeAnyRun(std::move(beforeAnyRun)) {}

    void holdResults(PendingResults results) { pending = std::move(results); }
    void prepareInput(const SolverInput& input) { nextInput.emplace(input); }

    // The input file's bytes for `input`'s run, made ahead when they were.
    PreparedSolverInput takeInput(const SolverInput& input) {
        std::optional<PreparedSolverInput> prepared = std::exchange(nextInput, std::nullopt);
        if (prepared && prepared->run() == input.Run)
            return std::move(*prepared);
        return PreparedSolverInput(input);
    }

    void doBeforeAnyRun() {
        if (beforeAnyRun)
            std::exchange(beforeAnyRun, nullptr)();
    }

    // Everything held so far.
    void catchUp(TForm1& form) {
        doBeforeAnyRun();
        if (!pending)
            return;
        PendingResults results = std::move(*pending);
        pending.reset();
        loadResults(form, results.run, results.lastRun, &results.files);
        anyResults = true;
    }

    bool anyResultsRead() const { return anyResults; }

private:
    std::function<void()> beforeAnyRun;
    std::optional<PendingResults> pending;
    std::optional<PreparedSolverInput> nextInput;
    bool anyResults = false;
};

// The solver keeps its linear algebra on one thread, a setting its library reads as the solver
// starts: given in the environment it inherits, the solver need not start itself once more.
void keepSolverAlgebraOnOneThread() {
    if (!qEnvironmentVariableIsSet("OPENBLAS_NUM_THREADS"))
        qputenv("OPENBLAS_NUM_THREADS", "1");
}

SolverInput inputFor(const TForm1& form, const SolverRun& run) {
    return {CurrentAnalysisModel(), int(form.analysisType), form.loadCases.combinations(), run};
}

// The results are the three files the run left, whatever the solver's exit code and error output:
// every file of an earlier run was gone before it started. A run that left them not all refused
// the model when it said why on its error output: a modelling error that ends the command. It
// names nodes and bars by their places in the input file, which are the numbers the user sees. A
// run that left no member result file and no reason died: the program cannot go on. One that left
// only some of its files is read at once, as that ends the program too.
void takeResults(TForm1& form, const SolverRun& run, bool lastRun,
                 const korv::ExternalProgram& solver, WorkWhileSolving& work) {
    const QString members = ExchangeFile(form.StartDir, "esforcos");
    TakenResultFiles files = TakeResultFiles(members, ExchangeFile(form.StartDir, "desnov"),
                                             ExchangeFile(form.StartDir, "fort.22"));
    if (files.complete()) {
        work.holdResults({run, lastRun, std::move(files)});
        return;
    }
    if (const QString reason = solver.failureReason(); !reason.isEmpty())
        throw korv::Error(runName(run) + ": " + reason);
    if (!files.Members)
        EndAfterMissingResultFile(form);
    loadResults(form, run, lastRun, nullptr);
}

// Input file, solver, results. No file of an earlier run is left when the solver starts, so none
// can pass for this run's. The run's exchange files go at its end, also when an error ends the
// command in the middle of it; only the fatal end of the program leaves them. While the solver
// works, the work held so far is done and the next run's input made.
void runSolver(TForm1& form, const SolverRun& run, const std::optional<SolverRun>& nextRun,
               WorkWhileSolving& work) {
    try {
        ClearExchangeFiles(form.StartDir);
        WriteSolverInput(work.takeInput(inputFor(form, run)),
                         ExchangeFile(form.StartDir, "default.lib"));
        ShowProgressText(*form.progressText, form, runName(run) + ": Processando...");
        korv::ExternalProgram solver;
        if (solver.start("quenoro.exe", QDir::currentPath())) {
            const CloseDuringRun closeBox(form, solver);
            work.catchUp(form);
            if (nextRun)
                work.prepareInput(inputFor(form, *nextRun));
            solver.wait();
            closeBox.endIfStopped();
            takeResults(form, run, !nextRun, solver, work);
        } else {
            // Work due before the runs would have ended the command before this message.
            work.doBeforeAnyRun();
            korv::showMessage("Erro ao iniciar o programa de processamento!");
            work.catchUp(form);
        }
    } catch (const std::exception&) {
        DeleteExchangeFiles(form.StartDir);
        // The work held was due before this run's error: it is done all the same, and an error
        // of its own is the one the command ends with.
        work.catchUp(form);
        throw;
    }
    DeleteExchangeFiles(form.StartDir);
}

} // namespace

bool TForm1::CreateFile(std::function<void()> beforeAnyRun) {
    const ExchangeLock lock(ExchangeFolder(StartDir));
    // The exchange folder stays the current folder from here on.
    QDir::setCurrent(ExchangeFolder(StartDir));
    // A run that cannot start leaves its case without results: what an earlier command left
    // there belongs to the model as it was then, and must not pass for this one's.
    Results = {};
    keepSolverAlgebraOnOneThread();
    QList<SolverRun> runs;
    for (const int number : loadCases.casesToRun())
        runs.append(SolverRun::basicLoadCase(number));
    for (int k = 1; k <= loadCases.combinationCount(); ++k)
        runs.append(SolverRun::combination(k));
    WorkWhileSolving work(std::move(beforeAnyRun));
    for (qsizetype i = 0; i < runs.size(); ++i)
        runSolver(*this, runs[i], i + 1 < runs.size() ? std::optional(runs[i + 1]) : std::nullopt,
                  work);
    work.catchUp(*this);
    return work.anyResultsRead();
}
