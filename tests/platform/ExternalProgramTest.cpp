#include "platform/ExternalProgram.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <ctime>

namespace {

// An exchange folder and a program folder in which small shell scripts stand in for the solver.
class ExternalProgramTest : public testing::Test {
protected:
    ExternalProgramTest() {
        QDir(root.path()).mkdir("files");
        QDir(root.path()).mkdir("bin");
    }

    void writeScript(const QString& dir, const QByteArray& body, bool executable = true) {
        QFile file(dir + "/quenoro.exe");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    QByteArray exchangeFile(const QString& name) const {
        QFile file(exchangeDir + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    bool run(korv::ExternalProgram& program) {
        if (!program.start("quenoro.exe", exchangeDir, ownDir))
            return false;
        program.wait();
        return true;
    }

    QTemporaryDir root;
    QString exchangeDir = root.filePath("files");
    QString ownDir = root.filePath("bin");
};

TEST_F(ExternalProgramTest, RunsWithoutArgumentsInTheExchangeFolder) {
    writeScript(exchangeDir, "echo \"$#\" > args\npwd -P > where\n");
    korv::ExternalProgram program;
    ASSERT_TRUE(run(program));
    EXPECT_FALSE(program.isRunning());
    EXPECT_EQ(exchangeFile("args"), "0\n");
    EXPECT_EQ(exchangeFile("where"), QDir(exchangeDir).canonicalPath().toUtf8() + "\n");
}

TEST_F(ExternalProgramTest, ExchangeFolderFirstThenBesideOurProgram) {
    writeScript(ownDir, "echo own > found\n");
    korv::ExternalProgram program;
    ASSERT_TRUE(run(program));
    EXPECT_EQ(exchangeFile("found"), "own\n") << "runs in the exchange folder all the same";

    writeScript(exchangeDir, "echo exchange > found\n");
    ASSERT_TRUE(run(program));
    EXPECT_EQ(exchangeFile("found"), "exchange\n");
}

TEST_F(ExternalProgramTest, AProgramThatCannotStartIsReported) {
    korv::ExternalProgram program;
    EXPECT_FALSE(program.start("quenoro.exe", exchangeDir, ownDir)) << "found nowhere";
    writeScript(exchangeDir, "echo ran > ran\n", false);
    EXPECT_FALSE(program.start("quenoro.exe", exchangeDir, ownDir)) << "not executable";
    EXPECT_EQ(exchangeFile("ran"), "<missing>");
}

TEST_F(ExternalProgramTest, TheWaitKeepsEventsFlowingWithoutBusyPolling) {
    writeScript(exchangeDir, "sleep 0.5\necho done > done\n");
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);

    korv::ExternalProgram program;
    const std::clock_t cpuBefore = std::clock();
    ASSERT_TRUE(run(program));
    const double cpuSeconds = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;

    EXPECT_EQ(exchangeFile("done"), "done\n") << "the wait ends after the program";
    EXPECT_GT(ticks, 5) << "timers fired during the wait";
    EXPECT_LT(cpuSeconds, 0.25) << "the wait sleeps in the event loop";
}

TEST_F(ExternalProgramTest, OneProgramRunsAtATime) {
    writeScript(exchangeDir, "sleep 0.2\n");
    korv::ExternalProgram first;
    korv::ExternalProgram second;
    ASSERT_TRUE(first.start("quenoro.exe", exchangeDir, ownDir));
    EXPECT_FALSE(second.start("quenoro.exe", exchangeDir, ownDir));
    first.wait();
    EXPECT_TRUE(run(second));
}

} // namespace
