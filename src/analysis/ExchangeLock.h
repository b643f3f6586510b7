#pragma once

#include <QLockFile>
#include <QString>

// The exchange folder held by one processing command for all its runs: programs started from the
// same folder share it, and their solvers would read and delete each other's files. The hold goes
// with the object, on every way out of the command; one left by a program that has died, or by an
// earlier command of this one, is taken over.
class ExchangeLock {
public:
    // Throws an Error when another program holds the folder, or when the lock file cannot be made.
    explicit ExchangeLock(const QString& exchangeFolder);
    ExchangeLock(const ExchangeLock&) = delete;
    ExchangeLock& operator=(const ExchangeLock&) = delete;

    // The lock file in `exchangeFolder`.
    static QString fileName(const QString& exchangeFolder);

private:
    bool leftByThisProgram() const;

    QLockFile lock;
};
