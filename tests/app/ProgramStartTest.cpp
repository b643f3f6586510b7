// The program as the user starts it: its own executable in the run folder.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace {

QByteArray processFile(qint64 pid, const char* name) {
    QFile file(QString("/proc/%1/%2").arg(pid).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Large models are page-fault bound on small pages; the program must be running on huge ones
// by the time its window is up, as the same process the user started and under its own name.
TEST(ProgramStart, RunsUnderItsOwnNameWithTheHeapOnHugePages) {
    const QString runFolder = qEnvironmentVariable("KORV_RUN_DIR");
    QProcess program;
    program.setWorkingDirectory(runFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("GLIBC_TUNABLES");
    program.setProcessEnvironment(environment);
    program.start(runFolder + "/korvatile", {});
    ASSERT_TRUE(program.waitForStarted(10000)) << qPrintable(program.errorString());
    const qint64 pid = program.processId();

    bool onHugePages = false;
    for (const QDeadlineTimer deadline(20000); !onHugePages && !deadline.hasExpired();) {
        onHugePages = processFile(pid, "environ")
                          .split('\0')
                          .contains("GLIBC_TUNABLES=glibc.malloc.hugetlb=1");
        if (!onHugePages)
            QThread::msleep(20);
    }
    const bool stillRunning = program.state() == QProcess::Running;
    const QByteArray name = processFile(pid, "comm").trimmed();
    program.kill();
    program.waitForFinished(10000);
    EXPECT_TRUE(stillRunning);
    EXPECT_TRUE(onHugePages);
    EXPECT_EQ(name, "korvatile");
}

} // namespace
