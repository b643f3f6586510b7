#pragma once

#include "analysis/ProcessingReport.h"

#include <QByteArray>
#include <QStringList>

// How the processing report reads as lines. Every entry begins a new line and each carriage
// return inside it ends a line, so an entry ending in "\r" is followed by an empty line and the
// spacer entry "\r" is two empty lines.
QStringList ReportLines(const ProcessingReport& report);

// The report's ".txt" file: every line in Windows-1252 followed by carriage return and line feed.
// A text of no lines at all still has its one empty line, as the viewer shows it.
QByteArray ReportFileBytes(const QStringList& lines);
