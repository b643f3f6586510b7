// The solver runs of one processing command, with shell scripts standing in for the solver.
#include "../support/OrdinaryUser.h"
#include "../support/OtherProgramHold.h"
#include "RunFixture.h"

#include "analysis/CloseDuringRun.h"
#include "analysis/ExchangeFiles.h"
#include "analysis/ExchangeLock.h"
#include "app/Forms.h"
#include "platform/Error.h"

#include <QCloseEvent>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <csignal>

namespace {

const QString StartFailure = "Erro ao iniciar o programa de processamento!";
const QString Fatal = "Erro de Processamento.\rO programa será encerrado.";

class SolverRunsTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        // Three nodes, as the result fixtures have; a load of case 3 on the second.
        model.node(1, 0, 0)->RWUX = 1;
        model.node(2, 4, 0)->RWFList = {"P3"};
        model.node(3, 4, 3);
        model.nodalLoad("P3", 0, -10, 0, 3);
        model.element(1, 1, 2);
        model.element(2, 2, 3, 1, 1);
        model.moveToProgramLists();
        Form1->basicDisplacementsItem->setChecked(true);
        Form1->combinationDisplacementsItem->setChecked(true);
    }

    // A solver that keeps each input file as run<n>.lib beside the exchange folder and leaves
    // the named result fixtures.
    void solverLeaving(const QStringList& results) {
        QByteArray body = "n=$(ls .. | grep -c '^run')\ncp default.lib ../run$((n + 1)).lib\n";
        const QString fixtures =
            qEnvironmentVariable("KORV_SOURCE_DIR") + "/tests/analysis/fixtures/";
        for (const QString& name : results)
            body += "cp '" + (fixtures + name).toUtf8() + "' .\n";
        QFile script(exchange("quenoro.exe"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body);
        script.close();
        ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    }

    // A solver made of the shell commands `body`.
    void solverDoing(const QByteArray& body) {
        QFile script(exchange("quenoro.exe"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body);
        script.close();
        ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    }

    QByteArray runInput(int run) const {
        QFile file(start.path() + "/run" + QString::number(run) + ".lib");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int runs() const { return int(QDir(start.path()).entryList({"run*.lib"}).size()); }
};

TEST_F(SolverRunsTest, MissingSolverIsReportedOncePerRunAndTheRunsGoOn) {
    basicLoadCases({"Permanente", "Vento"});
    combinations({{"1"}, {"1"}});
    Form1->CreateFile();
    EXPECT_EQ(boxTexts(korv::MessageKind::Plain), QStringList(4, StartFailure));
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(leftInExchange().isEmpty());
    EXPECT_EQ(QDir::currentPath(), QDir(exchange()).absolutePath());
    EXPECT_TRUE(Form1->Results.BasicEffortAlong.empty());
    EXPECT_TRUE(Form1->Report.entries().isEmpty());

    // The progress box shows the last run, centred on the window.
    EXPECT_FALSE(Form1->progressText->isHidden());
    EXPECT_EQ(Form1->progressText->toPlainText(), "\n\nCombinação 2: Processando...");
    EXPECT_EQ(Form1->progressText->x(), Form1->width() / 2 - 249 / 2);
    EXPECT_EQ(Form1->progressText->y(), Form1->height() / 2 - 73 / 2);
}

// Basic case row 1 has no name: skipped, while case 3 keeps its number and its result row.
TEST_F(SolverRunsTest, EveryNamedCaseAndEveryCombinationRunsOnce) {
    solverLeaving({"esforcos", "desnov", "fort.22"});
    basicLoadCases({"Permanente", "", "Vento"});
    combinations({{"1", "1", "1", "2"}});
    Form1->CreateFile();

    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_EQ(runs(), 3);
    const QByteArray loadedNode = "2,        0.0000000000,      -10.0000000000,";
    EXPECT_FALSE(runInput(1).contains(loadedNode)) << "case 1 leaves out the load of case 3";
    EXPECT_TRUE(runInput(2).contains(loadedNode)) << "the second run is case 3";
    EXPECT_TRUE(runInput(3).contains("2,        0.0000000000,      -20.0000000000,"));
    EXPECT_TRUE(leftInExchange().isEmpty());

    const ResultStore& store = Form1->Results;
    ASSERT_EQ(store.BasicEffortAlong.size(), 2u);
    ASSERT_EQ(store.BasicEffortAlong[0].size(), 3u);
    EXPECT_EQ(store.BasicEffortAlong[0][0][0], 2.0);
    EXPECT_TRUE(store.BasicEffortAlong[0][1].empty());
    EXPECT_EQ(store.BasicEffortAlong[0][2][0], 2.0);
    EXPECT_EQ(store.BasicReactions[2][2], (std::vector<double>{1.5, 2.5, 0}));
    EXPECT_EQ(store.CombEffortAlong[1][0][5], 4.0);
    EXPECT_EQ(store.CombEffortExt[0][8], 5.0);
    EXPECT_TRUE(Form1->progressText->isHidden()) << "hidden after the last combination's results";

    const QStringList report = Form1->Report.entries();
    EXPECT_EQ(report.mid(0, 6),
              (QStringList{"\r", "Deslocamentos Nodais\r", "\r",
                           "Resultados para os Carregamentos Básicos :\r", "\r", "Permanente\r"}));
    EXPECT_EQ(report.count("Vento\r"), 1);
    EXPECT_EQ(report.count("Combinação   1\r"), 1);
}

// Each run's results are read as that run left them, though the runs after it write theirs under
// the same names: here the normal force at the end of bar 1 is the run's number.
TEST_F(SolverRunsTest, EachRunsResultsAreTheOnesItLeft) {
    const QByteArray fixtures =
        qEnvironmentVariable("KORV_SOURCE_DIR").toUtf8() + "/tests/analysis/fixtures/";
    solverDoing("n=$(($(ls .. | grep -c '^run') + 1))\ntouch ../run$n.lib\n"
                "sed \"s/^1 0 0 5/1 0 0 $n/\" '" +
                fixtures + "esforcos' > esforcos\ncp '" + fixtures + "desnov' '" + fixtures +
                "fort.22' .\n");
    basicLoadCases({"Permanente", "Vento"});
    combinations({{"1", "1", "1"}, {"1", "1", "2"}});
    Form1->CreateFile();

    ASSERT_TRUE(boxes.isEmpty());
    ASSERT_EQ(runs(), 4);
    const ResultStore& store = Form1->Results;
    EXPECT_EQ(store.BasicEffortAlong[0][0][3], 1.0);
    EXPECT_EQ(store.BasicEffortAlong[0][1][3], 2.0);
    EXPECT_EQ(store.CombEffortAlong[0][0][3], 3.0);
    EXPECT_EQ(store.CombEffortAlong[0][1][3], 4.0);
    EXPECT_TRUE(leftInExchange().isEmpty());
}

// Work due before the runs (the report's data part) is done once, whatever the runs meet, and
// before any run's results add to the report; an error of its own ends the command.
TEST_F(SolverRunsTest, WorkDueBeforeTheRunsIsDoneOnceBeforeAnyResults) {
    const QString due = "dados\r";
    const struct {
        const char* what;
        bool solver;
        QStringList cases;
        QList<QStringList> combinations;
        bool fails;
        int runs; // an error of the work ends the command in the first run
    } setups[] = {
        {"two runs", true, {"Permanente"}, {{"1", "1"}}, false, 2},
        {"no solver to start", false, {"Permanente"}, {}, false, 0},
        {"no run at all", true, {""}, {}, false, 0},
        {"its own error", true, {"Permanente", "Vento"}, {}, true, 1},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.what);
        QFile::remove(exchange("quenoro.exe"));
        if (setup.solver)
            solverLeaving({"esforcos", "desnov", "fort.22"});
        basicLoadCases(setup.cases);
        combinations(setup.combinations);
        Form1->Report.clear();
        const int runsBefore = runs();
        int done = 0;
        const auto work = [&] {
            ++done;
            Form1->Report.append(due);
            if (setup.fails)
                throw korv::Error("sem dados");
        };
        if (setup.fails)
            EXPECT_THROW(Form1->CreateFile(work), korv::Error);
        else
            Form1->CreateFile(work);
        EXPECT_EQ(done, 1);
        ASSERT_FALSE(Form1->Report.entries().isEmpty());
        EXPECT_EQ(Form1->Report.entries().first(), due);
        EXPECT_EQ(Form1->Report.entries().count(due), 1);
        const int ran = runs() - runsBefore;
        EXPECT_TRUE(setup.fails ? ran <= setup.runs : ran == setup.runs) << ran << " runs";
        EXPECT_TRUE(leftInExchange().isEmpty());
    }
    EXPECT_EQ(boxTexts(korv::MessageKind::Plain), QStringList{StartFailure});
}

// Results of an earlier command belong to the model as it was then: a case whose run cannot start
// has none, rather than the earlier command's. Here the solver can start only once.
TEST_F(SolverRunsTest, ResultsOfAnEarlierCommandAreEmptiedFirst) {
    solverLeaving({"esforcos", "desnov", "fort.22"});
    basicLoadCases({"Permanente"});
    combinations({{"1", "1"}, {"1", "1"}});
    Form1->CreateFile();
    ASSERT_TRUE(boxes.isEmpty());
    ASSERT_EQ(Form1->Results.CombEffortAlong[0].size(), 2u);
    ASSERT_FALSE(Form1->Results.CombEffortAlong[0][1].empty());

    QFile script(exchange("quenoro.exe"));
    ASSERT_TRUE(script.open(QIODevice::Append));
    script.write("chmod a-x quenoro.exe\n");
    script.close();
    Form1->CreateFile();

    EXPECT_EQ(boxTexts(korv::MessageKind::Plain), QStringList(2, StartFailure));
    const ResultStore& store = Form1->Results;
    EXPECT_FALSE(store.BasicEffortAlong[0][0].empty()) << "the one run that started";
    EXPECT_TRUE(store.CombEffortAlong.empty());
    EXPECT_TRUE(store.CombDispAlong.empty());
    EXPECT_TRUE(store.CombReactions.empty());
    EXPECT_TRUE(store.CombEffortExt.empty());
    EXPECT_TRUE(store.CombDispExt.empty());
    EXPECT_FALSE(Form1->progressText->isHidden()) << "no combination hides the box";
}

// A result file missing after a run ends the program; the run's files stay for inspection.
TEST_F(SolverRunsTest, MissingResultFileEndsTheProgram) {
    const QStringList left[] = {{}, {"esforcos"}, {"esforcos", "desnov"}};
    for (const QStringList& results : left) {
        solverLeaving(results);
        basicLoadCases({"Permanente", "Vento"});
        boxes.clear();
        EXPECT_THROW(Form1->CreateFile(), ProgramEnded);
        EXPECT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxTexts(korv::MessageKind::Information), QStringList{Fatal});
        EXPECT_TRUE(leftInExchange().contains("default.lib"));
        EXPECT_EQ(runs(), 1) << "no further runs";
        DeleteExchangeFiles(start.path());
        QDir(start.path()).remove("run1.lib");
    }
    EXPECT_EQ(programEnds, 3);
}

// An error ends the command; the run it interrupts leaves no file behind.
TEST_F(SolverRunsTest, ErrorInTheMiddleOfARunDeletesItsExchangeFiles) {
    solverLeaving({"esforcos", "desnov", "fort.22"});
    basicLoadCases({"Permanente"});
    combinations({{"1", "1", "1", "abc"}});
    try {
        Form1->CreateFile();
        FAIL() << "no error";
    } catch (const korv::Error& error) {
        EXPECT_EQ(error.message(), "'abc' is not a valid floating point value");
    }
    EXPECT_EQ(runs(), 1);
    EXPECT_TRUE(leftInExchange().isEmpty());
    EXPECT_EQ(Form1->Results.BasicEffortAlong[0][0][0], 2.0) << "the basic case was read";

    // A result file the reader cannot read ends the command the same way.
    QFile broken(start.path() + "/broken");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("#\n1 x\n");
    broken.close();
    solverLeaving({"desnov", "fort.22"});
    QFile script(exchange("quenoro.exe"));
    ASSERT_TRUE(script.open(QIODevice::Append));
    script.write("cp ../broken esforcos\n");
    script.close();
    combinations({});
    try {
        Form1->CreateFile();
        FAIL() << "no error";
    } catch (const korv::Error& error) {
        EXPECT_EQ(error.message().toStdString(),
                  ("Invalid numeric input\rArquivo: " + exchange("esforcos")).toStdString())
            << "the error names the file";
    }
    EXPECT_TRUE(leftInExchange().isEmpty());
}

// A solver that refuses the model leaves no results and says why on its standard error: the
// command ends with that reason and the program goes on, also when it left some of its files. Only
// a solver that fails without a reason ends the program. The solver names nodes and bars by their
// places in its input file, which are the numbers the user sees, whatever numbers the model stores.
TEST_F(SolverRunsTest, ARefusedModelEndsTheCommandWithTheSolversReason) {
    // Stored numbers with gaps and out of order, as after deletions and an imported drawing.
    const qint32 stored[] = {200, 40000, 7};
    for (int i = 0; i < 3; ++i)
        (*NodeList)[i]->RWIndex = stored[i];
    (*ElementList)[0]->RWNodeI = 200;
    (*ElementList)[0]->RWNodeF = (*ElementList)[1]->RWNodeI = 40000;
    (*ElementList)[1]->RWNodeF = 7;
    (*ElementList)[0]->RWIndex = 31;
    (*ElementList)[1]->RWIndex = 4;
    basicLoadCases({"Permanente", "Vento"});
    const QByteArray fixtures =
        qEnvironmentVariable("KORV_SOURCE_DIR").toUtf8() + "/tests/analysis/fixtures/";
    const struct {
        QByteArray solver;
        QString error; // empty: the program ends
    } cases[] = {
        {"echo 'O nó 2 recebe um momento, mas nenhum elemento resiste à sua rotação.' >&2\n"
         "echo 'mais texto' >&2\nexit 1\n",
         "Carregamento Básico 1: O nó 2 recebe um momento, mas nenhum elemento resiste à sua "
         "rotação."},
        {"echo 'A estrutura é hipostática (mecanismo), livre em: nó 3, direção X.' >&2\nexit 1\n",
         "Carregamento Básico 1: A estrutura é hipostática (mecanismo), livre em: nó 3, direção "
         "X."},
        {"echo 'O elemento 2 tem comprimento nulo.' >&2\nexit 1\n",
         "Carregamento Básico 1: O elemento 2 tem comprimento nulo."},
        {"echo 'Nó 1 e elemento 1, nó 4.' >&2\nexit 1\n",
         "Carregamento Básico 1: Nó 1 e elemento 1, nó 4."},
        {"echo 'Não foi possível criar esforcos.tmp' >&2\n",
         "Carregamento Básico 1: Não foi possível criar esforcos.tmp"},
        {"cp '" + fixtures + "esforcos' '" + fixtures +
             "desnov' .\necho 'Não foi possível criar fort.22.tmp' >&2\nexit 1\n",
         "Carregamento Básico 1: Não foi possível criar fort.22.tmp"},
        {"exit 1\n", ""},
        {"echo 'a meio' >&2\nkill -SEGV $$\n", ""},
    };
    int ends = 0;
    for (const auto& c : cases) {
        solverDoing("cp default.lib ../run$(ls .. | grep -c '^run').lib\n" + c.solver);
        boxes.clear();
        Form1->Results = {};
        if (c.error.isEmpty()) {
            EXPECT_THROW(Form1->CreateFile(), ProgramEnded) << c.solver.toStdString();
            EXPECT_EQ(boxTexts(korv::MessageKind::Information), QStringList{Fatal});
            EXPECT_EQ(programEnds, ++ends);
            DeleteExchangeFiles(start.path());
        } else {
            try {
                Form1->CreateFile();
                ADD_FAILURE() << "no error";
            } catch (const korv::Error& error) {
                EXPECT_EQ(error.message().toStdString(), c.error.toStdString());
            }
            EXPECT_TRUE(boxes.isEmpty());
            EXPECT_TRUE(leftInExchange().isEmpty());
        }
        EXPECT_TRUE(Form1->Results.BasicEffortAlong.empty()) << "no results taken";
        EXPECT_EQ(runs(), 1) << "no further runs";
        QDir(start.path()).remove("run0.lib");
    }
    EXPECT_EQ(NodeList->Count(), 3);
    EXPECT_EQ(ElementList->Count(), 2);
}

// The results are the three files a run leaves: a run that left them is read, whatever its exit
// code and whatever it wrote on its standard error, as some compilers' programs do on a clean end.
TEST_F(SolverRunsTest, ARunThatLeftItsThreeFilesIsReadWhateverItsEnd) {
    const QByteArray ends[] = {
        "echo 'Note: The following floating-point exceptions are signalling: "
        "IEEE_UNDERFLOW_FLAG' >&2\nexit 0\n",
        "exit 2\n",
        "echo 'aviso' >&2\nexit 1\n",
        "kill -SEGV $$\n",
    };
    basicLoadCases({"Permanente", "Vento"});
    combinations({{"1", "1", "1"}});
    for (const QByteArray& end : ends) {
        SCOPED_TRACE(end.toStdString());
        solverLeaving({"esforcos", "desnov", "fort.22"});
        QFile script(exchange("quenoro.exe"));
        ASSERT_TRUE(script.open(QIODevice::Append));
        script.write(end);
        script.close();
        Form1->Results = {};
        EXPECT_TRUE(Form1->CreateFile());
        EXPECT_TRUE(boxes.isEmpty());
        EXPECT_EQ(programEnds, 0);
        EXPECT_EQ(runs(), 3);
        const ResultStore& store = Form1->Results;
        ASSERT_EQ(store.BasicEffortAlong.size(), 2u);
        ASSERT_EQ(store.BasicEffortAlong[0].size(), 2u);
        EXPECT_EQ(store.BasicEffortAlong[0][1][0], 2.0) << "the second case";
        ASSERT_EQ(store.CombEffortAlong.size(), 2u);
        EXPECT_EQ(store.CombEffortAlong[1][0][5], 4.0);
        EXPECT_TRUE(leftInExchange().isEmpty());
        for (const QString& run : QDir(start.path()).entryList({"run*.lib"}))
            QDir(start.path()).remove(run);
    }
}

// Files an earlier run left (a program that ended on a fatal error leaves them) are gone before
// the solver starts: a solver that leaves nothing is not given them for its results.
TEST_F(SolverRunsTest, FilesOfAnEarlierRunAreGoneBeforeTheSolverStarts) {
    for (const char* name : {"esforcos", "desnov", "fort.22"})
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("KORV_SOURCE_DIR") +
                                    "/tests/analysis/fixtures/" + name,
                                exchange(name)));
    solverDoing("ls esforcos desnov fort.22 > ../seen 2>/dev/null\nexit 0\n");
    basicLoadCases({"Permanente"});
    EXPECT_THROW(Form1->CreateFile(), ProgramEnded);
    QFile seen(start.path() + "/seen");
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    EXPECT_EQ(seen.readAll(), "") << "the solver found files it did not write";
    EXPECT_TRUE(Form1->Results.BasicEffortAlong.empty());
    EXPECT_EQ(boxTexts(korv::MessageKind::Information), QStringList{Fatal});
}

// A file of an earlier run that cannot be deleted ends the command before the solver starts, by
// its name; nothing of it is taken for results. (A folder in its place cannot be deleted either,
// whoever runs the program.)
TEST_F(SolverRunsTest, AnEarlierRunsFileThatCannotBeDeletedEndsTheCommandByItsName) {
    solverLeaving({"esforcos", "desnov", "fort.22"});
    basicLoadCases({"Permanente"});
    for (const char* name : {"default.lib", "desnov", "esforcos", "fort.22"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QDir(exchange()).mkpath(QString(name) + "/guardado"));
        Form1->Results = {};
        try {
            Form1->CreateFile();
            ADD_FAILURE() << "no error";
        } catch (const korv::Error& error) {
            EXPECT_EQ(error.message().toStdString(),
                      ("Não foi possível apagar o arquivo " + exchange(name) + ".").toStdString());
        }
        EXPECT_EQ(runs(), 0) << "no solver started";
        EXPECT_TRUE(Form1->Results.BasicEffortAlong.empty());
        EXPECT_TRUE(boxes.isEmpty());
        ASSERT_TRUE(QDir(exchange(name)).removeRecursively());
    }
    EXPECT_EQ(programEnds, 0);
}

// The exchange folder turns read-only during a run, for the user who runs the program and the
// solver (the solver here keeps to the folder's mode bits, since the test may run as root): the
// first run's files cannot be deleted after it, so the second run ends the command by the first
// such file before its solver can fail on them, and the combination gets none of the first run's
// results. Once the folder may be written again, the next command runs, though this program could
// not let go of its hold on the folder.
TEST_F(SolverRunsTest, AFolderTurnedReadOnlyDuringTheRunsEndsTheCommand) {
    const QByteArray fixtures =
        qEnvironmentVariable("KORV_SOURCE_DIR").toUtf8() + "/tests/analysis/fixtures/";
    solverDoing("n=$(ls .. | grep -c '^run')\ncp default.lib ../run$((n + 1)).lib\n"
                "case \"$(stat -c %A .)\" in\n"
                "??w*) ;;\n"
                "*) echo 'Não foi possível criar esforcos.tmp' >&2; exit 1 ;;\n"
                "esac\n"
                "cp '" +
                fixtures + "esforcos' '" + fixtures + "desnov' '" + fixtures +
                "fort.22' .\n"
                "if [ -e ../readonly ]; then chmod a-w .; rm ../readonly; fi\n");
    ASSERT_TRUE(QFile::setPermissions(exchange("quenoro.exe"),
                                      QFile::permissions(exchange("quenoro.exe")) |
                                          QFileDevice::ExeOther | QFileDevice::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(start.path(), QFile::permissions(start.path()) |
                                                        QFileDevice::ExeOther |
                                                        QFileDevice::ReadOther));
    ASSERT_TRUE(AsOrdinaryUser::ownFolder(exchange()));
    basicLoadCases({"Permanente"});
    combinations({{"1", "1"}});
    QFile readOnly(start.path() + "/readonly"); // the first run's solver takes it as its cue
    ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    readOnly.close();
    const AsOrdinaryUser user;

    try {
        Form1->CreateFile();
        ADD_FAILURE() << "no error";
    } catch (const korv::Error& error) {
        EXPECT_EQ(
            error.message().toStdString(),
            ("Não foi possível apagar o arquivo " + exchange("default.lib") + ".").toStdString());
    }
    EXPECT_EQ(runs(), 1) << "the combination's solver did not start";
    EXPECT_EQ(Form1->Results.BasicEffortAlong[0][0][0], 2.0) << "the basic case was read";
    EXPECT_TRUE(Form1->Results.CombEffortAlong.empty()) << "the combination took its results";

    ASSERT_TRUE(QFile::setPermissions(exchange(),
                                      QFile::permissions(exchange()) | QFileDevice::WriteOwner));
    Form1->Results = {};
    EXPECT_TRUE(Form1->CreateFile());
    EXPECT_EQ(runs(), 3);
    EXPECT_EQ(Form1->Results.CombEffortAlong[0][0][0], 2.0);
    EXPECT_TRUE(leftInExchange().isEmpty());
    EXPECT_EQ(programEnds, 0);
}

// A program that died during its run left its hold on the exchange folder: the next run takes it
// over, and lets it go at its end.
TEST_F(SolverRunsTest, AHoldLeftByAProgramThatDiedIsTakenOver) {
    OtherProgramHold other(ExchangeLock::fileName(exchange().chopped(1)));
    ASSERT_TRUE(other.isHeld());
    other.die();

    solverLeaving({"esforcos", "desnov", "fort.22"});
    basicLoadCases({"Permanente"});
    combinations({});
    EXPECT_TRUE(Form1->CreateFile());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(runs(), 1);
    EXPECT_TRUE(leftInExchange().isEmpty()) << "the hold is let go";
}

// Without its exchange folder the program cannot hold it for the run: the command ends by the
// file it could not make, before any solver starts.
TEST_F(SolverRunsTest, AMissingExchangeFolderEndsTheCommandBeforeAnyRun) {
    solverLeaving({"esforcos", "desnov", "fort.22"});
    ASSERT_TRUE(QFile::rename(exchange("quenoro.exe"), start.path() + "/quenoro.exe"));
    ASSERT_TRUE(QDir(exchange()).removeRecursively());
    basicLoadCases({"Permanente"});
    try {
        Form1->CreateFile();
        FAIL() << "no error";
    } catch (const korv::Error& error) {
        EXPECT_EQ(error.message().toStdString(),
                  ("Não foi possível criar o arquivo " + exchange("processamento.lock") + ".")
                      .toStdString());
    }
    EXPECT_EQ(runs(), 0);
    EXPECT_TRUE(boxes.isEmpty());
}

// A solver that died half-way through its member result file: its results are not taken for
// valid, and the command ends with the message.
TEST_F(SolverRunsTest, AHalfWrittenResultFileEndsTheCommandWithItsMessage) {
    solverLeaving({"desnov", "fort.22"});
    QFile script(exchange("quenoro.exe"));
    ASSERT_TRUE(script.open(QIODevice::Append));
    script.write("head -c 300 '" + qEnvironmentVariable("KORV_SOURCE_DIR").toUtf8() +
                 "/tests/analysis/fixtures/esforcos' > esforcos\n");
    script.close();
    basicLoadCases({"Permanente"});
    try {
        Form1->CreateFile();
        FAIL() << "no error";
    } catch (const korv::Error& error) {
        EXPECT_EQ(error.message(), "O arquivo de resultados \"esforcos\" está incompleto.");
    }
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(leftInExchange().isEmpty());
}

// The close box of the main window during a run asks first; the solver is stopped only when the
// user agrees, and then the run ends at once, leaving nothing behind.
TEST_F(SolverRunsTest, TheCloseBoxDuringARunAsksThenStopsTheSolver) {
    Form1->winId(); // the window system's window, which receives the close box's request
    solverDoing("echo $$ > ../pid.new\nmv ../pid.new ../pid\nexec sleep 600\n");
    basicLoadCases({"Permanente", "Vento"});
    const QString pidFile = start.path() + "/pid";
    pid_t solver = 0;
    bool runningAfterRefusal = false;
    auto* closeBox = new QTimer(Form1);
    QObject::connect(closeBox, &QTimer::timeout, closeBox, [&] {
        if (!QFile::exists(pidFile))
            return;
        QFile file(pidFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        solver = file.readAll().trimmed().toInt();
        // The window system's close request, as the close box sends it.
        QCloseEvent first;
        answer = false;
        QCoreApplication::sendEvent(Form1->windowHandle(), &first);
        runningAfterRefusal = ::kill(solver, 0) == 0;
        answer = true;
        QCloseEvent second;
        QCoreApplication::sendEvent(Form1->windowHandle(), &second);
        closeBox->stop();
    });
    closeBox->start(10);
    EXPECT_THROW(Form1->CreateFile(), RunStopped);
    delete closeBox;

    const QString question = "Interromper o processamento e encerrar o programa?";
    EXPECT_EQ(boxTexts(korv::MessageKind::Confirmation), QStringList({question, question}));
    EXPECT_TRUE(runningAfterRefusal) << "refused: the run went on";
    ASSERT_NE(solver, 0);
    EXPECT_NE(::kill(solver, 0), 0) << "the solver was stopped and waited for";
    EXPECT_TRUE(leftInExchange().isEmpty());
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(Form1->progressText->toPlainText(), "\n\nCarregamento Básico 1: Processando...");
}

TEST_F(SolverRunsTest, ScanMovesTheSharedReaderPastTheNextMarker) {
    Form1->ResultFile.emplace(QByteArray("a\r\n#1\r\nb\n"));
    Form1->Scan();
    EXPECT_EQ(Form1->ResultFile->readLine(), "b");
    Form1->ResultFile.reset();
    Form1->Scan(); // no file open: nothing to move
}

} // namespace
