// Files replaced all or nothing: on a disk that fills up, over files the user may not write, when
// a file cannot be put in place, and under the longest names the folder takes.
#include "../editing/QStringPrinter.h"
#include "../support/OrdinaryUser.h"
#include "FullDisk.h"

#include "platform/Error.h"
#include "platform/FileBatch.h"
#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

class FileBatchTest : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray bytes(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void put(const QString& name, const QByteArray& content) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    static QString errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const korv::Error& e) {
            return e.message();
        }
        return "no error";
    }

    QTemporaryDir dir;
};

// Every way of writing a file whole, failing at several points of the file: the buffer of the
// file device, a page, and past the first write.
TEST_F(FileBatchTest, AWriteThatDoesNotCompleteIsAnErrorAndKeepsTheOldFile) {
    const QByteArray large(100000, 'x');
    for (const rlim_t limit : {0, 100, 4096, 8192, 65536}) {
        SCOPED_TRACE(limit);
        put("a.lib", "old");
        {
            const FileSizeLimit fullDisk(limit);
            EXPECT_EQ(errorOf([&] { korv::writeWholeFile(path("a.lib"), large, "denied"); }),
                      korv::WriteFailureMessage(path("a.lib")));
        }
        EXPECT_EQ(bytes("a.lib"), "old");
        EXPECT_EQ(files(), QStringList{"a.lib"}) << "no temporary file is left";
    }
    EXPECT_EQ(korv::WriteFailureMessage("/p/ponte.lib"),
              "Não foi possível gravar o arquivo /p/ponte.lib.\rNenhum arquivo foi alterado.");
}

TEST_F(FileBatchTest, FilesAreReplacedOnlyWhenAllAreWritten) {
    put("a.lib", "old a");
    put("c.lib", "old c");
    {
        korv::FileBatch batch;
        batch.add(path("a.lib"), "new a", "denied");
        batch.add(path("b.lib"), "new b", "denied");
        EXPECT_EQ(bytes("a.lib"), "old a") << "nothing is replaced before commit";
        EXPECT_EQ(bytes("b.lib"), "<missing>");
        {
            const FileSizeLimit fullDisk(1000);
            EXPECT_EQ(errorOf([&] { batch.add(path("c.lib"), QByteArray(5000, 'c'), "denied"); }),
                      korv::WriteFailureMessage(path("c.lib")));
        }
    }
    EXPECT_EQ(files(), (QStringList{"a.lib", "c.lib"})) << "the temporaries are gone";
    EXPECT_EQ(bytes("a.lib"), "old a");
    EXPECT_EQ(bytes("c.lib"), "old c");

    korv::FileBatch batch;
    batch.add(path("a.lib"), "new a", "denied");
    batch.add(path("b.lib"), "new b", "denied");
    batch.commit();
    EXPECT_EQ(files(), (QStringList{"a.lib", "b.lib", "c.lib"}));
    EXPECT_EQ(bytes("a.lib"), "new a");
    EXPECT_EQ(bytes("b.lib"), "new b");
}

TEST_F(FileBatchTest, WhatCannotBeCreatedGivesTheCallersMessageAndTouchesNothing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("pasta.lib"));
    put("a.lib", "old a");
    const QString missingFolder = path("falta/a.lib");
    const struct {
        QString fileName;
        const char* why;
    } cases[] = {
        {missingFolder, "a folder that does not exist"},
        {path("pasta.lib"), "a folder in the file's place"},
        {"/dev/null", "a device in the file's place"},
    };
    for (const auto& c : cases) {
        korv::FileBatch batch;
        batch.add(path("a.lib"), "new a", "denied");
        EXPECT_EQ(errorOf([&] { batch.add(c.fileName, "x", "Cannot create file"); }),
                  "Cannot create file")
            << c.why;
    }
    EXPECT_TRUE(QFileInfo(path("pasta.lib")).isDir());
    EXPECT_EQ(bytes("a.lib"), "old a");
    EXPECT_EQ(files(), QStringList{"a.lib"});
}

TEST_F(FileBatchTest, AReplacedFileKeepsItsPermissions) {
    put("a.lib", "old");
    const auto readOnlyForOthers = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                   QFile::WriteUser | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path("a.lib"), readOnlyForOthers));
    korv::writeWholeFile(path("a.lib"), "new", "denied");
    EXPECT_EQ(bytes("a.lib"), "new");
    EXPECT_EQ(QFile::permissions(path("a.lib")), readOnlyForOthers);
}

// Two files replaced and one made, with the third step of putting them in place failing at each
// file in turn: every file is back as it was, the new one is gone, and so is every temporary.
TEST_F(FileBatchTest, ACommitThatFailsAtAnyFileLeavesEveryFileAsItWas) {
    const QStringList names = {"a.lib", "b.lib", "c.lib"};
    const QStringList old = {"a.lib", "c.lib"};
    const struct {
        korv::FileStep step;
        QString file;
    } faults[] = {
        {korv::FileStep::KeepOld, "a.lib"}, {korv::FileStep::Replace, "a.lib"},
        {korv::FileStep::Replace, "b.lib"}, {korv::FileStep::KeepOld, "c.lib"},
        {korv::FileStep::Replace, "c.lib"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.file.toStdString() + " step " + std::to_string(int(fault.step)));
        for (const QString& name : old)
            put(name, "old " + name.toLatin1());
        const korv::FileStepFault previous =
            korv::setFileStepFault([&](korv::FileStep step, const QString& fileName) {
                return step == fault.step && fileName == path(fault.file);
            });
        QString error;
        {
            korv::FileBatch batch;
            for (const QString& name : names)
                batch.add(path(name), "new " + name.toLatin1(), "denied");
            error = errorOf([&] { batch.commit(); });
        }
        korv::setFileStepFault(previous);
        EXPECT_EQ(error, "Não foi possível substituir o arquivo " + path(fault.file) + ".");
        EXPECT_EQ(files(), old);
        for (const QString& name : old)
            EXPECT_EQ(bytes(name), "old " + name.toLatin1());
    }
}

// A real obstacle: a folder that took the place of the last file after the files were written.
TEST_F(FileBatchTest, AFileThatCannotBePutInPlacePutsTheOthersBack) {
    put("a.lib", "old a");
    put("c.lib", "old c");
    {
        korv::FileBatch batch;
        batch.add(path("a.lib"), "new a", "denied");
        batch.add(path("b.lib"), "new b", "denied");
        batch.add(path("c.lib"), "new c", "denied");
        ASSERT_TRUE(QFile::remove(path("c.lib")));
        ASSERT_TRUE(QDir(dir.path()).mkpath("c.lib/d"));
        EXPECT_EQ(errorOf([&] { batch.commit(); }),
                  "Não foi possível substituir o arquivo " + path("c.lib") + ".");
    }
    EXPECT_EQ(bytes("a.lib"), "old a");
    EXPECT_EQ(files(), QStringList{"a.lib"});
    EXPECT_TRUE(QFileInfo(path("c.lib/d")).isDir());
}

// Files this user may not write are not replaced, also when the folder would let a rename
// replace them; a file the user may write beside them is not replaced either.
TEST_F(FileBatchTest, AFileTheUserMayNotWriteIsNotReplaced) {
    ASSERT_TRUE(AsOrdinaryUser::ownFolder(dir.path()));
    const AsOrdinaryUser user;
    put("a.lib", "old a");
    put("b.lib", "old b");
    ASSERT_TRUE(QFile::setPermissions(path("b.lib"), QFile::ReadOwner | QFile::ReadUser |
                                                         QFile::ReadGroup | QFile::ReadOther));
    {
        korv::FileBatch batch;
        batch.add(path("a.lib"), "new a", "denied");
        EXPECT_EQ(errorOf([&] { batch.add(path("b.lib"), "new b", "Cannot create file b.lib"); }),
                  "Cannot create file b.lib");
    }
    EXPECT_EQ(bytes("a.lib"), "old a");
    EXPECT_EQ(bytes("b.lib"), "old b");
    EXPECT_EQ(files(), (QStringList{"a.lib", "b.lib"}));
}

// The temporary names fit wherever the file's own name fits: every name of up to 255 bytes, made
// of characters of one, two and four bytes; a longer name is refused.
TEST_F(FileBatchTest, TheLongestNamesTheFolderTakesAreWritten) {
    const struct {
        QString name;
        bool fits;
    } cases[] = {
        {QString(251, 'a') + ".lib", true},
        {QString(125, QChar(0xe7)) + "a.lib", true},
        {QString::fromUcs4(std::u32string(62, U'\U0001D11E').c_str()) + "abc.lib", true},
        {QString(252, 'a') + ".lib", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString fileName = path(c.name);
        ASSERT_EQ(QFile::encodeName(c.name).size(), c.fits ? 255 : 256);
        for (const QByteArray& content : {QByteArray("old"), QByteArray("new")}) {
            EXPECT_EQ(errorOf([&] { korv::writeWholeFile(fileName, content, "denied"); }),
                      c.fits ? "no error" : "denied");
            EXPECT_EQ(bytes(c.name), c.fits ? content : "<missing>");
        }
        EXPECT_EQ(files(), c.fits ? QStringList{c.name} : QStringList{});
        QFile::remove(fileName);
    }
}

// A real disk that is full: the old file stays whole, also when the disk cannot hold a second
// copy of it.
TEST_F(FileBatchTest, ASmallDiskKeepsTheOldFile) {
    const SmallDisk disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a tmpfs";
    const QString fileName = disk.filePath("a.lib");
    const QByteArray old(40 * 1024, 'o');
    korv::writeWholeFile(fileName, old, "denied");
    EXPECT_EQ(errorOf([&] { korv::writeWholeFile(fileName, QByteArray(40 * 1024, 'n'), "x"); }),
              korv::WriteFailureMessage(fileName));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), QStringList{"a.lib"});
}

} // namespace
