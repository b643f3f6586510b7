// Saving the text of the DXF text window.
#include "exchange/DxfTextFile.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// A failed open is recorded, but the read goes on and yields an empty array, which then fails the
// comparison below.
QByteArray contentOf(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(DxfTextFile, LinesEndInCarriageReturnAndLineFeedPlusOneMore) {
    QTemporaryDir folder;
    const QString name = folder.filePath("drawing.dxf");
    struct Case {
        QString text;
        QByteArray bytes;
    };
    // Each line feed becomes CR LF, and one more CR LF is always added, so an empty text gives
    // just "\r\n". Non-ASCII characters are written one byte each, not as UTF-8.
    const Case cases[] = {
        {"  0\nEOF", "  0\r\nEOF\r\n"},
        {"a\n\nb\n", "a\r\n\r\nb\r\n\r\n"},
        {"", "\r\n"},
        {QString::fromUtf8("Seção €"), "Se\xe7\xe3o \x80\r\n"},
    };
    for (const Case& c : cases) {
        // Every case writes to the same name, so each check also shows the previous content was
        // replaced.
        korv::saveDxfText(name, c.text);
        EXPECT_EQ(contentOf(name), c.bytes) << c.text.toStdString();
    }
}

TEST(DxfTextFile, ReplacesALongerFile) {
    QTemporaryDir folder;
    const QString name = folder.filePath("drawing.dxf");
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(1000, 'x'));
    old.close();
    // The old 1000 bytes must not survive past the new content, so the file is truncated and not
    // merely overwritten in place.
    korv::saveDxfText(name, "EOF");
    EXPECT_EQ(contentOf(name), "EOF\r\n");
}

TEST(DxfTextFile, UnwritableFileIsAccessDenied) {
    QTemporaryDir folder;
    // A directory and a path under a missing subfolder both fail to open for writing, and both
    // report the same message.
    for (const QString& name : {folder.path(), folder.filePath("missing/drawing.dxf")}) {
        try {
            korv::saveDxfText(name, "EOF");
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const korv::Error& error) {
            EXPECT_EQ(error.message(), "File access denied");
        }
    }
}

} // namespace
