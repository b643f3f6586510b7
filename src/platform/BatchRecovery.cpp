// The recovery of a batch of files cut short, from its journal.
#include "platform/BatchJournal.h"
#include "platform/FileBatch.h"
#include "platform/FileMoves.h"

#include <QFileInfo>

namespace korv {

namespace {

bool exists(const QString& fileName) {
    return QFileInfo::exists(fileName);
}

[[noreturn]] void cannotRestore(const QString& fileName) {
    throw Error(QStringLiteral("Não foi possível restaurar o arquivo %1.").arg(fileName));
}

void rename(const QString& from, const QString& to) {
    if (!renameFile(from, to))
        cannotRestore(to);
}

// Each new file is either still under its temporary name or, once put in place, under its own
// name: a batch that was not undone before a new file went can be finished.
bool everyNewFileThere(const JournalRecords& records) {
    for (const JournalEntry& entry : records.entries)
        if (!exists(entry.temporary) && !exists(entry.fileName))
            return false;
    return true;
}

// Every new file still under its temporary name goes in place, over the old file or where it
// was set aside.
void finish(const JournalRecords& records, bool& changed) {
    for (const JournalEntry& entry : records.entries) {
        if (exists(entry.temporary)) {
            rename(entry.temporary, entry.fileName);
            changed = true;
        }
    }
}

// The state of each file tells how far the batch got with it. Its new file not yet in place: the
// old one is where it was, or set aside when its own name is free. Its new file in place: the old
// one is set aside, or there was none. The kept name of an old file that was never set aside holds
// an empty file, which the cleanup removes; an undo removes it before the new file, so that the
// state stays readable.
void undo(const JournalRecords& records, bool& changed) {
    for (const JournalEntry& entry : records.entries) {
        const bool kept = !entry.keptOld.isEmpty() && exists(entry.keptOld);
        if (exists(entry.temporary)) {
            if (kept && !exists(entry.fileName)) {
                rename(entry.keptOld, entry.fileName);
                changed = true;
            }
        } else if (kept) {
            rename(entry.keptOld, entry.fileName);
            changed = true;
        } else if (entry.keptOld.isEmpty() && exists(entry.fileName)) {
            if (!removeFile(entry.fileName))
                cannotRestore(entry.fileName);
            changed = true;
        }
    }
}

// The old copies before the temporaries, as the batch itself removes them; the journal last.
void cleanUp(const QString& journal, const JournalRecords& records) {
    bool gone = true;
    for (const JournalEntry& entry : records.entries)
        if (!entry.keptOld.isEmpty())
            gone = removeFile(entry.keptOld) && gone;
    for (const JournalEntry& entry : records.entries)
        gone = removeFile(entry.temporary) && gone;
    if (gone)
        removeFile(journal);
}

} // namespace

// A batch that never began its renames changed no file: only what it made goes. One that began
// them is finished when every new file is there and it was not being undone, else undone; the
// undo is recorded first, so that a recovery cut short in turn goes the same way again.
BatchRecovery RecoverFileBatch(const QString& journal) {
    const std::optional<JournalRecords> records = BatchJournal::read(journal);
    if (!records)
        return BatchRecovery::Nothing;
    bool changed = false;
    BatchRecovery done = BatchRecovery::Nothing;
    if (records->committed && !records->undoing && everyNewFileThere(*records)) {
        finish(*records, changed);
        done = BatchRecovery::Finished;
    } else if (records->committed) {
        BatchJournal resumed(journal);
        if (!records->undoing && (!resumed.resume() || !resumed.recordUndo()))
            throw Error(WriteFailureMessage(journal));
        undo(*records, changed);
        done = BatchRecovery::Undone;
    }
    syncFolderOf(journal);
    cleanUp(journal, *records);
    return changed ? done : BatchRecovery::Nothing;
}

} // namespace korv
