#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

namespace korv {

// Starts another program and waits for it while the window messages keep flowing. The program
// gets no arguments and no window, and runs in a given folder. One program runs at a time.
class ExternalProgram {
public:
    ExternalProgram() = default;
    ExternalProgram(const ExternalProgram&) = delete;
    ExternalProgram& operator=(const ExternalProgram&) = delete;
    // A program still running when its object goes is killed.
    ~ExternalProgram();

    // The file `fileName` in `workDir`, else in `ownDir`; empty when neither holds it.
    static QString locate(const QString& fileName, const QString& workDir, const QString& ownDir);

    // Starts `fileName`, found by locate() in `workDir` and then in `ownDir`, with `workDir` as its
    // current folder. False when it cannot be started: not found, not executable, or another
    // program is still running.
    bool start(const QString& fileName, const QString& workDir,
               const QString& ownDir = QCoreApplication::applicationDirPath());

    // Returns when the program has ended, or earlier when the application is quitting. The GUI
    // thread sleeps in a local event loop meanwhile: no polling.
    void wait();

    bool isRunning() const { return process.state() != QProcess::NotRunning; }

private:
    QProcess process;
    bool active = false;
};

} // namespace korv
