#pragma once

#include "editing/PropertyPanels.h"

#include <QList>
#include <QString>
#include <QStringList>

// The record list of each property panel, seen alike: names, values in the order of the panel's
// value fields, and the changes the property editor makes.

// The values of a record as the editor shows and stores them.
struct RecordValues {
    QList<double> values; // one per value field of the panel
    qint32 group = 1;     // basic load case of loads and temperature effects
};

int RecordCount(PropertyPanel panel);
QString RecordName(PropertyPanel panel, int index);
// Position of the record of that exact name, or -1.
int FindRecord(PropertyPanel panel, const QString& name);
RecordValues ValuesOf(PropertyPanel panel, int index);
// The values in the general number form, as the value fields show them.
QStringList ValueTexts(PropertyPanel panel, int index);

// A new record at the end of the panel's list; `cs` and `ct` are the reference system and the
// load type of a distributed load.
void AppendRecord(PropertyPanel panel, const QString& name, const RecordValues& values,
                  qint32 cs = 0, qint32 ct = 0);
// New values for a record; its name, and a distributed load's system and type, stay.
void StoreValues(PropertyPanel panel, int index, const RecordValues& values);
// Takes the record out of every node and bar that refers to it, then out of its list.
void DeleteRecord(PropertyPanel panel, int index);
