#pragma once

#include <QList>
#include <QStringList>

// A basic load case that the report lists: a row of the basic load case table, within its count,
// whose name is not empty. Its number is the row plus one, the RWGroup of its loads.
struct ReportCase {
    int Number = 0;
    QString Name;
    int Row() const { return Number - 1; }
};

// The named cases among the names of rows 0 to count - 1, in row order.
QList<ReportCase> NamedCases(const QStringList& caseNames);
