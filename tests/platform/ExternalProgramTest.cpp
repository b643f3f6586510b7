/*
 * Tests korv::ExternalProgram by having it launch small shell scripts named quenoro.exe, placed in
 * a temporary exchange folder or program folder, and then checking the files those scripts leave
 * behind. The fixture builds both folders under one QTemporaryDir. It offers run(), which starts a
 * script and waits for it, and startSleeper(), which starts a long-lived script and polls until
 * that script has recorded its process number. The tests cover where the program is looked up and
 * where it runs, the refusal of a second start while one program runs, a wait that keeps
 * processing events, the reason taken from standard error, and that the child ends however this
 * process ends.
 */
#include "platform/ExternalProgram.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

// An exchange folder and a program folder in which small shell scripts stand in for the solver.
class ExternalProgramTest : public testing::Test {
protected:
    // exchangeDir and ownDir are already set when this body runs, because root is declared before
    // them and member initialisers run first.
    ExternalProgramTest() {
        QDir(root.path()).mkdir("files");
        QDir(root.path()).mkdir("bin");
    }

    // Passing executable as false leaves the owner execute bit off, so a test can show that start
    // refuses such a file. The ASSERT_TRUE only returns from this helper.
    void writeScript(const QString& dir, const QByteArray& body, bool executable = true) {
        QFile file(dir + "/quenoro.exe");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    // An unopenable file reads as "<missing>", so an absent file never compares equal to real
    // output, not even to empty output.
    QByteArray exchangeFile(const QString& name) const {
        QFile file(exchangeDir + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Gives false only when start refuses; otherwise it blocks in wait until the program has
    // ended.
    bool run(korv::ExternalProgram& program) {
        if (!program.start("quenoro.exe", exchangeDir, ownDir))
            return false;
        program.wait();
        return true;
    }

    // A program that tells its process number and then sleeps for ten minutes; returns once it
    // has told it.
    pid_t startSleeper(korv::ExternalProgram& program) {
        // The script writes pid.new and then renames it, so the poll below never reads a
        // half-written number. exec replaces the shell with sleep, so the recorded number belongs
        // to the sleeper itself.
        writeScript(exchangeDir, "echo $$ > pid.new\nmv pid.new pid\nexec sleep 600\n");
        if (!program.start("quenoro.exe", exchangeDir, ownDir))
            return 0;
        // Polls every 5 ms, with no upper limit.
        while (!QFile::exists(exchangeDir + "/pid"))
            QThread::msleep(5);
        return sleeperPid();
    }
    // A missing file reads as "<missing>", which toInt turns into 0; callers check for that value.
    pid_t sleeperPid() const { return exchangeFile("pid").trimmed().toInt(); }

    // Gone, or a zombie that no longer runs, within a few seconds.
    static bool ended(pid_t pid) {
        // Makes 500 tries 10 ms apart, about five seconds. The state letter sits two characters
        // after the last ')'; lastIndexOf is used because the command name in parentheses may
        // itself contain ')'. For example, "123 (sleep) Z 1" yields "Z".
        for (int tries = 0; tries < 500; ++tries) {
            QFile stat(QString("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                return true;
            const QByteArray text = stat.readAll();
            if (text.mid(text.lastIndexOf(')') + 2, 1) == "Z")
                return true;
            QThread::msleep(10);
        }
        return false;
    }

    QTemporaryDir root;
    QString exchangeDir = root.filePath("files");
    QString ownDir = root.filePath("bin");
};

// "$#" proves that no arguments were passed. "pwd -P", compared with canonicalPath, shows the
// working folder is the exchange folder even through symbolic links.
TEST_F(ExternalProgramTest, RunsWithoutArgumentsInTheExchangeFolder) {
    writeScript(exchangeDir, "echo \"$#\" > args\npwd -P > where\n");
    korv::ExternalProgram program;
    ASSERT_TRUE(run(program));
    EXPECT_FALSE(program.isRunning());
    EXPECT_EQ(exchangeFile("args"), "0\n");
    EXPECT_EQ(exchangeFile("where"), QDir(exchangeDir).canonicalPath().toUtf8() + "\n");
}

// At first only ownDir holds the script, yet its output still lands in the exchange folder. Once a
// script also exists in exchangeDir, that one runs instead.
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

// second.start is refused while first is running; after first.wait, second can run.
TEST_F(ExternalProgramTest, OneProgramRunsAtATime) {
    writeScript(exchangeDir, "sleep 0.2\n");
    korv::ExternalProgram first;
    korv::ExternalProgram second;
    ASSERT_TRUE(first.start("quenoro.exe", exchangeDir, ownDir));
    EXPECT_FALSE(second.start("quenoro.exe", exchangeDir, ownDir));
    first.wait();
    EXPECT_TRUE(run(second));
}

// What the program said: the first line of its standard error, when it ended by itself, whatever
// its exit code.
TEST_F(ExternalProgramTest, TheReasonIsTheFirstErrorLineOfAnEndByItself) {
    // failureReason is the first standard-error line without its newline. It is empty when nothing
    // was written or when the script was killed rather than ending by itself. It is cut to 4096
    // characters, as the 100000 bytes of x show.
    const struct {
        QByteArray script;
        QString reason;
    } cases[] = {
        {"echo 'O nó 3 recebe um momento.' >&2\necho segunda >&2\nexit 1\n",
         "O nó 3 recebe um momento."},
        {"printf 'sem fim de linha' >&2\nexit 2\n", "sem fim de linha"},
        {"echo aviso >&2\n", "aviso"},
        {"exit 0\n", ""},
        {"exit 1\n", ""},
        {"echo 'a meio' >&2\nkill -KILL $$\n", ""},
        {"head -c 100000 /dev/zero | tr '\\0' x >&2\nexit 1\n", QString(4096, 'x')},
    };
    // A fresh object per case ensures no reason carries over from an earlier script.
    for (const auto& c : cases) {
        writeScript(exchangeDir, c.script);
        korv::ExternalProgram program;
        ASSERT_TRUE(run(program));
        EXPECT_EQ(program.failureReason(), c.reason) << c.script.toStdString();
    }
}

// However this program ends while the other one runs, the other one does not outlive it.
TEST_F(ExternalProgramTest, NeverOutlivesThisProgram) {
    {
        // Leaving this scope destroys the object while the sleeper still runs.
        korv::ExternalProgram program;
        ASSERT_NE(startSleeper(program), 0);
    }
    EXPECT_TRUE(ended(sleeperPid())) << "its object went";

    // Each way of ending runs inside an EXPECT_EXIT child process. The sleeper that child starts
    // is then checked from here through the pid file it left.
    const struct {
        const char* how;
        std::function<void(korv::ExternalProgram&)> end;
        std::function<bool(int)> status;
    } ends[] = {
        {"the application quit during the wait",
         [](korv::ExternalProgram& program) {
             // The quit arrives while wait is in progress. The expected exit code 0 is produced
             // only when isRunning reports false afterwards.
             QTimer::singleShot(20, [] { QCoreApplication::exit(0); });
             program.wait();
             std::_Exit(program.isRunning() ? 1 : 0);
         },
         testing::ExitedWithCode(0)},
        {"exit without unwinding", [](korv::ExternalProgram&) { std::_Exit(0); },
         testing::ExitedWithCode(0)},
        {"killed", [](korv::ExternalProgram&) { std::raise(SIGKILL); },
         testing::KilledBySignal(SIGKILL)},
    };
    for (const auto& end : ends) {
        // Removing the old pid file keeps a number from the previous round from being checked, and
        // makes startSleeper wait for the new one.
        QFile::remove(exchangeDir + "/pid");
        EXPECT_EXIT(
            {
                korv::ExternalProgram program;
                startSleeper(program);
                end.end(program);
            },
            end.status, "");
        ASSERT_NE(sleeperPid(), 0) << end.how;
        EXPECT_TRUE(ended(sleeperPid())) << end.how;
    }
}

} // namespace
