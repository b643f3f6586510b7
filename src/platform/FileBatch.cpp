#include "platform/FileBatch.h"

#include "platform/FileMoves.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <climits>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace korv {

namespace {

FileStepFault& installedFault() {
    static FileStepFault fault;
    return fault;
}

bool fails(FileStep step, const QString& fileName) {
    const FileStepFault& fault = installedFault();
    return fault && fault(step, fileName);
}

// The longest file name the folder of `fileName` takes, in bytes.
qsizetype nameLimit(const QString& fileName) {
    const long limit =
        ::pathconf(QFile::encodeName(QFileInfo(fileName).path()).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

// The name of `fileName` followed by `ending`, beside it, the name cut where the folder's limit
// requires.
QString nameBeside(const QString& fileName, const QString& ending) {
    const qsizetype limit = nameLimit(fileName);
    const QString name = QFileInfo(fileName).fileName();
    const QString folder = fileName.chopped(name.size());
    QString start = name;
    while (!start.isEmpty() && QFile::encodeName(start + ending).size() > limit) {
        start.chop(1);
        if (!start.isEmpty() && start.back().isHighSurrogate())
            start.chop(1);
    }
    return folder + start + ending;
}

// A name beside `fileName` that no file has: its name, cut where the folder's limit requires,
// then a random part, and ".tmp", so that the open dialog's "*.lib" never lists one. Every name
// that fits the folder has temporaries that fit too.
QString freeNameBeside(const QString& fileName) {
    for (;;) {
        const QString name = nameBeside(
            fileName, QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                    QLatin1Char('0')));
        if (!QFileInfo(name).exists() && !QFileInfo(name).isSymLink())
            return name;
    }
}

bool fitsFolder(const QString& fileName) {
    return QFile::encodeName(QFileInfo(fileName).fileName()).size() <= nameLimit(fileName);
}

// A new file of the name, which no file may have yet.
bool createNew(QFile& file, const QString& name) {
    file.setFileName(name);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
}

// Every byte handed to the kernel, on the disk, and the file closed without an error.
bool writeAll(QFile& file, const QByteArray& bytes, const QString& fileName) {
    const bool written = !fails(FileStep::Write, fileName) && file.write(bytes) == bytes.size() &&
                         !fails(FileStep::Flush, fileName) && file.flush() &&
                         ::fsync(file.handle()) == 0;
    file.close();
    return written && !fails(FileStep::Close, fileName) && file.error() == QFileDevice::NoError;
}

// Only a plain file is replaced, and only one this user may write: a folder or a device of that
// name stays what it is, and a write-protected file is not replaced by a rename that needs only
// the folder's permission. The check is the one an open for writing would meet (the effective
// identity, not the real one).
bool mayReplace(const QString& fileName) {
    if (fails(FileStep::Permission, fileName))
        return false;
    const QFileInfo target(fileName);
    return !target.exists() ||
           (target.isFile() &&
            ::faccessat(AT_FDCWD, QFile::encodeName(fileName).constData(), W_OK, AT_EACCESS) == 0);
}

QString cannotReplace(const QString& fileName) {
    return QStringLiteral("Não foi possível substituir o arquivo %1.").arg(fileName);
}

} // namespace

QString WriteFailureMessage(const QString& fileName) {
    return QStringLiteral("Não foi possível gravar o arquivo %1.\rNenhum arquivo foi alterado.")
        .arg(fileName);
}

QString JournalBeside(const QString& fileName) {
    return nameBeside(fileName, QStringLiteral(".gravacao"));
}

FileStepFault setFileStepFault(FileStepFault fault) {
    return std::exchange(installedFault(), std::move(fault));
}

FileBatch::FileBatch(const QString& journal) {
    if (!journal.isEmpty())
        this->journal.emplace(journal);
}

// A batch that did not get its files in place goes without a trace. The old copies go before the
// temporaries, and the journal last, so that a crash on the way leaves nothing that its recovery
// could take for a file put in place. An old file that could not be put back stays under its
// kept name rather than be lost.
FileBatch::~FileBatch() {
    if (leftForRecovery)
        return;
    bool gone = true;
    for (const Staged& file : staged)
        if (!file.keptOld.isEmpty() && !file.oldSetAside)
            gone = removeFile(file.keptOld) && gone;
    for (const Staged& file : staged)
        if (!file.inPlace)
            gone = removeFile(file.temporary) && gone;
    if (journal && journal->isCreated() && gone) {
        journal->close();
        removeFile(journal->fileName());
    }
}

void FileBatch::add(const QString& fileName, const QByteArray& bytes, const QString& cannotCreate) {
    if (!mayReplace(fileName) || fails(FileStep::Create, fileName) || !fitsFolder(fileName))
        throw Error(cannotCreate);
    Staged file;
    file.fileName = fileName;
    file.temporary = freeNameBeside(fileName);
    if (QFileInfo::exists(fileName))
        file.keptOld = freeNameBeside(fileName);
    record(file, cannotCreate);
    staged.push_back(file);
    QFile temporary;
    if (!createNew(temporary, file.temporary))
        throw Error(cannotCreate);
    if (const auto old = QFile::permissions(fileName); old != QFileDevice::Permissions())
        temporary.setPermissions(old);
    if (!writeAll(temporary, bytes, fileName))
        throw Error(WriteFailureMessage(fileName));
    QFile kept;
    if (!file.keptOld.isEmpty() && !createNew(kept, file.keptOld))
        throw Error(cannotCreate);
}

// The file is in the journal before any file of its own is made.
void FileBatch::record(const JournalEntry& entry, const QString& cannotCreate) {
    if (!journal)
        return;
    if (!journal->isCreated() && !journal->create())
        throw Error(cannotCreate);
    if (fails(FileStep::Record, journal->fileName()) || !journal->recordFile(entry))
        throw Error(WriteFailureMessage(journal->fileName()));
}

// Every new file and the journal's record of the batch are on the disk before the first rename;
// the renames are on the disk before the old copies and the journal go.
void FileBatch::commit() {
    if (staged.empty())
        return;
    if (journal && (!syncFolderOf(journal->fileName()) ||
                    fails(FileStep::Record, journal->fileName()) || !journal->recordCommit()))
        throw Error(WriteFailureMessage(journal->fileName()));
    for (auto file = staged.begin(); file != staged.end(); ++file)
        if (!putInPlace(*file))
            undo(file);
    syncFolderOf(staged.front().fileName);
    discardKeptOld();
    staged.clear();
}

// A set-aside old file that cannot be removed keeps the journal, so that the next recovery
// removes it.
void FileBatch::discardKeptOld() {
    bool gone = true;
    for (const Staged& file : staged)
        if (!file.keptOld.isEmpty())
            gone = !fails(FileStep::Discard, file.fileName) && removeFile(file.keptOld) && gone;
    if (!journal || !journal->isCreated())
        return;
    journal->close();
    if (gone && !fails(FileStep::Discard, journal->fileName()))
        removeFile(journal->fileName());
}

bool FileBatch::putInPlace(Staged& file) {
    if (!file.keptOld.isEmpty()) {
        if (fails(FileStep::KeepOld, file.fileName) || !renameFile(file.fileName, file.keptOld))
            return false;
        file.oldSetAside = true;
    }
    if (fails(FileStep::Replace, file.fileName) || !renameFile(file.temporary, file.fileName))
        return false;
    file.inPlace = true;
    return true;
}

// The journal says the batch is undone before any new file goes, so that a crash while it is
// undone is undone too. When the old files cannot all be put back, or the journal cannot say so,
// every file stays as it is for the recovery.
void FileBatch::undo(std::vector<Staged>::iterator failed) {
    if (journal && (fails(FileStep::Record, journal->fileName()) || !journal->recordUndo())) {
        leftForRecovery = true;
        throw UnfinishedBatch(cannotReplace(failed->fileName));
    }
    bool allBack = true;
    for (auto file = staged.begin(); file <= failed; ++file)
        allBack = putBack(*file) && allBack;
    syncFolderOf(failed->fileName);
    if (!allBack && journal) {
        leftForRecovery = true;
        throw UnfinishedBatch(cannotReplace(failed->fileName));
    }
    throw Error(cannotReplace(failed->fileName));
}

bool FileBatch::putBack(Staged& file) {
    if (file.oldSetAside) {
        if (fails(FileStep::PutBack, file.fileName) || !renameFile(file.keptOld, file.fileName))
            return false;
        file.oldSetAside = file.inPlace = false;
    } else if (file.inPlace) {
        if (fails(FileStep::PutBack, file.fileName) || !removeFile(file.fileName))
            return false;
        file.inPlace = false;
    }
    return true;
}

} // namespace korv
