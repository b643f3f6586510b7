#pragma once

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QString>

// A lock file held as another running copy of a program holds it: the file this program would
// write, naming a process of its own that stands for the other program. The hold lasts while that
// process lives. end() ends the other program's run the way a run ends, die() the way a crash does,
// leaving the file behind.
class OtherProgramHold {
public:
    explicit OtherProgramHold(const QString& lockFile) : lockFile(lockFile) {
        QByteArray ours;
        {
            QLockFile lock(lockFile);
            if (!lock.tryLock())
                return;
            QFile file(lockFile);
            if (file.open(QIODevice::ReadOnly))
                ours = file.readAll();
        }
        other.start("sleep", {"600"});
        if (!other.waitForStarted())
            return;
        const QString pid = QString::number(other.processId());
        const QString name = QFileInfo(QFile::symLinkTarget("/proc/" + pid + "/exe")).fileName();
        // The first two lines name the process and its program; the host's follow.
        const qsizetype hostLines = ours.indexOf('\n', ours.indexOf('\n') + 1);
        QFile file(lockFile);
        held = hostLines > 0 && file.open(QIODevice::NewOnly) &&
               file.write((pid + "\n" + name).toUtf8() + ours.mid(hostLines)) > 0;
    }
    ~OtherProgramHold() { end(); }
    OtherProgramHold(const OtherProgramHold&) = delete;
    OtherProgramHold& operator=(const OtherProgramHold&) = delete;

    bool isHeld() const { return held && other.state() == QProcess::Running; }

    void end() {
        if (other.state() == QProcess::Running)
            QFile::remove(lockFile);
        die();
    }
    void die() {
        other.kill();
        other.waitForFinished();
    }

private:
    QString lockFile;
    QProcess other;
    bool held = false;
};
