#pragma once

#include <QStringList>

// The text of the processing report: a sequence of entries, each beginning on a new line. An
// entry may hold carriage returns ("\r"), which the viewer shows as line ends.
class ProcessingReport {
public:
    void clear() { items.clear(); }
    void append(const QString& entry) { items.append(entry); }

    const QStringList& entries() const { return items; }

private:
    QStringList items;
};
