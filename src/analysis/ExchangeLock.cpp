#include "analysis/ExchangeLock.h"

#include "platform/Error.h"

ExchangeLock::ExchangeLock(const QString& exchangeFolder) : lock(fileName(exchangeFolder)) {
    // A run takes as long as the model asks: only a holder that has died leaves a stale lock.
    lock.setStaleLockTime(0);
    if (lock.tryLock())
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
