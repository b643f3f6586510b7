// The solver runs of one processing command, with shell scripts standing in for the solver.
#include "RunFixture.h"

#include "analysis/ExchangeFiles.h"
#include "app/Forms.h"
#include "platform/Error.h"

#include <QTextEdit>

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
        Form1->CBD->setChecked(true);
        Form1->CCBD->setChecked(true);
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
    EXPECT_FALSE(Form1->MSG->isHidden());
    EXPECT_EQ(Form1->MSG->toPlainText(), "\n\nCombinação 2: Processando...");
    EXPECT_EQ(Form1->MSG->x(), Form1->width() / 2 - 249 / 2);
    EXPECT_EQ(Form1->MSG->y(), Form1->height() / 2 - 73 / 2);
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
    EXPECT_TRUE(Form1->MSG->isHidden()) << "hidden after the last combination's results";

    const QStringList report = Form1->Report.entries();
    EXPECT_EQ(report.mid(0, 6),
              (QStringList{"\r", "Deslocamentos Nodais\r", "\r",
                           "Resultados para os Carregamentos Básicos :\r", "\r", "Permanente\r"}));
    EXPECT_EQ(report.count("Vento\r"), 1);
    EXPECT_EQ(report.count("Combinação   1\r"), 1);
}

TEST_F(SolverRunsTest, ReactionsOfAnEarlierCommandAreEmptiedFirst) {
    solverLeaving({"esforcos", "desnov", "fort.22"});
    basicLoadCases({"Permanente"});
    combinations({});
    Form1->Results.BasicReactions = {{{9, 9, 9}}, {{9, 9, 9}}, {{9, 9, 9}}};
    Form1->Results.CombReactions = {{{9, 9, 9}}};
    Form1->CreateFile();
    EXPECT_EQ(Form1->Results.BasicReactions[1][0], (std::vector<double>{0, 0, 0}));
    EXPECT_TRUE(Form1->Results.CombReactions.empty());
    EXPECT_FALSE(Form1->MSG->isHidden()) << "no combination hides the box";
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
    EXPECT_THROW(Form1->CreateFile(), korv::Error);
    EXPECT_TRUE(leftInExchange().isEmpty());
}

TEST_F(SolverRunsTest, ScanMovesTheSharedReaderPastTheNextMarker) {
    Form1->ResultFile.emplace(QByteArray("a\r\n#1\r\nb\n"));
    Form1->Scan();
    EXPECT_EQ(Form1->ResultFile->readLine(), "b");
    Form1->ResultFile.reset();
    Form1->Scan(); // no file open: nothing to move
}

} // namespace
