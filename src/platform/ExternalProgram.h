#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QString>

namespace korv {

// Starts another program and waits for it while the window messages keep flowing. The program
// gets no arguments and no window, and runs in a given folder. One program runs at a time. It
// never outlives this program: it is stopped when its object goes, when the wait is cut short
// by the application's end, and by the system when this process dies in any other way.
class ExternalProgram {
public:
    ExternalProgram();
    ExternalProgram(const ExternalProgram&) = delete;
    ExternalProgram& operator=(const ExternalProgram&) = delete;
    // A program still running when its object goes is stopped.
    ~ExternalProgram();

    // The file `fileName` in `workDir`, else in `ownDir`; empty when neither holds it.
    static QString locate(const QString& fileName, const QString& workDir, const QString& ownDir);

    // Starts `fileName`, found by locate() in `workDir` and then in `ownDir`, with `workDir` as its
    // current folder. False when it cannot be started: not found, not executable, or another
    // program is still running.
    bool start(const QString& fileName, const QString& workDir,
               const QString& ownDir = QCoreApplication::applicationDirPath());

    // Returns when the program has ended, or earlier when the application is quitting, in which
    // case the program is stopped. The GUI thread sleeps in a local event loop meanwhile.
    void wait();

    // Kills the program, if it runs, and returns once it has gone.
    void stop();

    bool isRunning() const { return process.state() != QProcess::NotRunning; }

    // The first line the program wrote on its standard error, decoded as UTF-8, when it ended by
    // itself, whatever its exit code; empty otherwise (a crash, a kill) and when it wrote none.
    QString failureReason() const;

private:
    void keepErrorOutput();

    QProcess process;
    QByteArray errorOutput; // its first bytes only
    bool active = false;
};

} // namespace korv
