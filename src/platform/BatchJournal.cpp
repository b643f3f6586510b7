#include "platform/BatchJournal.h"

#include "platform/Error.h"
#include "platform/FileMoves.h"

#include <QFileInfo>

#include <unistd.h>

namespace korv {

namespace {

const QByteArray FileRecord = "file";
const QByteArray CommitRecord = "commit";
const QByteArray UndoRecord = "undo";

// Names are kept without their folder, which is the journal's, and percent-encoded, so that no
// blank or line end inside a name can be taken for the end of a field or of a record.
QByteArray encoded(const QString& fileName) {
    return fileName.isEmpty()
               ? QByteArray()
               : QFile::encodeName(QFileInfo(fileName).fileName()).toPercentEncoding();
}

// A name of the journal's folder, or nothing when the field names anything else.
std::optional<QString> decoded(const QString& folder, const QByteArray& field) {
    const QString name = QFile::decodeName(QByteArray::fromPercentEncoding(field));
    if (name.isEmpty() || name.contains('/') || name == "." || name == "..")
        return std::nullopt;
    return folder + "/" + name;
}

std::optional<JournalEntry> entryOf(const QString& folder, const QList<QByteArray>& fields) {
    if (fields.size() != 4 || fields[0] != FileRecord)
        return std::nullopt;
    const std::optional<QString> fileName = decoded(folder, fields[1]);
    const std::optional<QString> temporary = decoded(folder, fields[2]);
    const std::optional<QString> keptOld = decoded(folder, fields[3]);
    if (!fileName || !temporary || (!fields[3].isEmpty() && !keptOld))
        return std::nullopt;
    return JournalEntry{*fileName, *temporary, keptOld.value_or(QString())};
}

} // namespace

bool BatchJournal::create() {
    file.setFileName(name);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
           syncFolderOf(name);
}

bool BatchJournal::resume() {
    file.setFileName(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

bool BatchJournal::recordFile(const JournalEntry& entry) {
    return append(FileRecord + ' ' + encoded(entry.fileName) + ' ' + encoded(entry.temporary) +
                  ' ' + encoded(entry.keptOld));
}

bool BatchJournal::recordCommit() {
    return append(CommitRecord);
}

bool BatchJournal::recordUndo() {
    return append(UndoRecord);
}

bool BatchJournal::append(const QByteArray& record) {
    const QByteArray line = record + '\n';
    return file.isOpen() && file.write(line) == line.size() && ::fdatasync(file.handle()) == 0;
}

std::optional<JournalRecords> BatchJournal::read(const QString& fileName) {
    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly)) {
        if (!in.exists())
            return std::nullopt;
        throw Error(QStringLiteral("Cannot open file %1").arg(fileName));
    }
    const QString folder = QFileInfo(fileName).path();
    QList<QByteArray> lines = in.readAll().split('\n');
    lines.removeLast(); // no line end: a record cut short, or nothing
    JournalRecords records;
    for (const QByteArray& line : lines) {
        if (line == CommitRecord)
            records.committed = true;
        else if (line == UndoRecord)
            records.undoing = records.committed;
        else if (const std::optional<JournalEntry> entry = entryOf(folder, line.split(' ')))
            records.entries.push_back(*entry);
    }
    return records;
}

} // namespace korv
