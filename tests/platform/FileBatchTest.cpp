// Files replaced all or nothing, on a disk that fills up.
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
