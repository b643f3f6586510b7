#include "analysis/ExchangeLock.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QSysInfo>

ExchangeLock::ExchangeLock(const QString& exchangeFolder) : lock(fileName(exchangeFolder)) {
    // A run takes as long as the model asks: only a holder that has died leaves a stale lock.
    lock.setStaleLockTime(0);
    if (lock.tryLock() || (leftByThisProgram() && lock.removeStaleLockFile() && lock.tryLock()))
        return;
    if (lock.error() == QLockFile::LockFailedError)
        throw korv::Error(QStringLiteral("Outro programa está processando um modelo na pasta %1."
                                         "\rAguarde o fim desse processamento e tente de novo.")
                              .arg(exchangeFolder));
    throw korv::Error(QStringLiteral("Não foi possível criar o arquivo %1.").arg(lock.fileName()));
}

QString ExchangeLock::fileName(const QString& exchangeFolder) {
    return exchangeFolder + "/processamento.lock";
}

// This program runs one command at a time, so a hold of its own is one that an earlier command
// could not let go, as when the folder turned read-only during its runs.
bool ExchangeLock::leftByThisProgram() const {
    qint64 pid = 0;
    QString host;
    return lock.error() == QLockFile::LockFailedError && lock.getLockInfo(&pid, &host, nullptr) &&
           pid == QCoreApplication::applicationPid() && host == QSysInfo::machineHostName();
}
