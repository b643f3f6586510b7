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
void CheckItemNumber(const char* item, qint32 number);
// `field` names the value, with %1 for the number of its node or bar: "o nó %1 tem a restrição".
// Throws DamagedRecord unless 0 or 1. The message is made only then: a large model file holds
// hundreds of thousands of flags.
void CheckFlag(const char* field, qint32 number, qint32 flag);
