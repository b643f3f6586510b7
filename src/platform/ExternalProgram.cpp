#include "platform/ExternalProgram.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

namespace korv {

namespace {

// The one run that may be active at a time, across all objects.
bool someoneRunning = false;

} // namespace

ExternalProgram::~ExternalProgram() {
    if (isRunning()) {
        process.kill();
        process.waitForFinished();
    }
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
    // Its messages (why a structure could not be solved) reach our own standard error.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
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
    if (!isRunning() && active)
        active = someoneRunning = false;
}

} // namespace korv
