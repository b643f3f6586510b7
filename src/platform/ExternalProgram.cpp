#include "platform/ExternalProgram.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace korv {

namespace {

// The one run that may be active at a time, across all objects.
bool someoneRunning = false;

// A reason is one line; a program that writes more keeps only this much of it.
constexpr qsizetype ErrorOutputLimit = 4096;

// Runs in the child between fork and exec: the system kills it when this process ends, however
// it ends. A parent that has already gone by then is not waited for.
void dieWithParent(pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
}

} // namespace

ExternalProgram::ExternalProgram() {
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                     [this] { keepErrorOutput(); });
}

ExternalProgram::~ExternalProgram() {
    stop();
    if (active)
        someoneRunning = false;
}

QString ExternalProgram::locate(const QString& fileName, const QString& workDir,
                                const QString& ownDir) {
    for (const QString& dir : {workDir, ownDir}) {
        const QFileInfo candidate(QDir(dir), fileName);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

bool ExternalProgram::start(const QString& fileName, const QString& workDir,
                            const QString& ownDir) {
    if (someoneRunning)
        return false;
    const QString program = locate(fileName, workDir, ownDir);
    if (program.isEmpty())
        return false;
    process.setProgram(program);
    process.setArguments({});
    process.setWorkingDirectory(workDir);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    const pid_t self = getpid();
    process.setChildProcessModifier([self] { dieWithParent(self); });
    errorOutput.clear();
    process.start();
    if (!process.waitForStarted())
        return false;
    active = someoneRunning = true;
    return true;
}

void ExternalProgram::wait() {
    if (isRunning()) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        // Quitting the application ends every event loop, this one too.
        loop.exec();
    }
    stop();
    keepErrorOutput();
    if (active)
        active = someoneRunning = false;
}

void ExternalProgram::stop() {
    if (!isRunning())
        return;
    process.kill();
    process.waitForFinished(-1);
}

void ExternalProgram::keepErrorOutput() {
    const QByteArray chunk = process.readAllStandardError();
    errorOutput.append(chunk.left(ErrorOutputLimit - errorOutput.size()));
}

QString ExternalProgram::failureReason() const {
    if (isRunning() || process.exitStatus() != QProcess::NormalExit)
        return {};
    const qsizetype end = errorOutput.indexOf('\n');
    return QString::fromUtf8(errorOutput.left(end < 0 ? errorOutput.size() : end)).trimmed();
}

} // namespace korv
