#pragma once

#include "platform/Error.h"

#include <QString>
#include <QtGlobal>

// A record of a model list file that holds a value the program cannot work with: a flag other
// than 0 or 1, or a number that would overflow the counters. Such a file is damaged; refusing it
// while it is read keeps the value from reaching the symbols, the counters and the solver.
class DamagedRecord : public korv::Error {
public:
    explicit DamagedRecord(const QString& detail);
    // What is wrong, without the file: "o nó 5 tem a restrição 2 (vale 0 ou 1)".
    const QString& detail() const { return what_; }
    // The message naming the file the record was read from.
    QString messageFor(const QString& fileName) const;

private:
    QString what_;
};

// Node and bar numbers come from counters that are raised to the numbers read and go on from
// there, so a number read leaves room for as many again.
constexpr qint32 MaxItemNumber = 999999999;

// `item` names the kind: "um nó", "uma barra". Throws DamagedRecord outside 1 to MaxItemNumber.
void CheckItemNumber(const QString& item, qint32 number);
// `field` names the value: "o nó 5 tem a restrição". Throws DamagedRecord unless 0 or 1.
void CheckFlag(const QString& field, qint32 flag);
