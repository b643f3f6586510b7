/*
 * Checks records as they are read and throws DamagedRecord, whose detail leaves out the file so
 * that messageFor can name it later.
 */
#include "model/RecordChecks.h"

DamagedRecord::DamagedRecord(const QString& detail)
    : korv::Error(QString("Arquivo danificado: %1.").arg(detail)), what_(detail) {}

QString DamagedRecord::messageFor(const QString& fileName) const {
    return QString("O arquivo %1 está danificado: %2.").arg(fileName, what_);
}

void CheckItemNumber(const char* item, qint32 number) {
    if (number < 1 || number > MaxItemNumber)
        throw DamagedRecord(QString("%1 tem o número %2, fora de 1 a %3")
                                .arg(QString::fromUtf8(item))
                                .arg(number)
                                .arg(MaxItemNumber));
}

void CheckFlag(const char* field, qint32 number, qint32 flag) {
    // The number fills the field's own %1 before the outer format takes it: "o nó %1 tem a
    // restrição" with 5 and flag 2 gives "o nó 5 tem a restrição 2 (vale 0 ou 1)".
    if (flag != 0 && flag != 1)
        throw DamagedRecord(
            QString("%1 %2 (vale 0 ou 1)").arg(QString::fromUtf8(field).arg(number)).arg(flag));
}
