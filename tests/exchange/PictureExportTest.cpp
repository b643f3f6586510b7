// The viewport's picture as a bitmap file and on the clipboard.
#include "ExchangeFixture.h"

#include "platform/Bmp32.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QtEndian>

namespace {

class PictureExportTest : public ExchangeTest {
protected:
    // The bar spans (-20, -10) to (20, 15), and zoomAll fits it to the viewport, so the picture
    // holds enough non-white pixels for the bar check below.
    void SetUp() override {
        ExchangeTest::SetUp();
        drawBar(-20, -10, 20, 15);
        form->zoomAll();
    }

    // Only files are listed, so the dados.v2 folder made by the name test never shows up itself.
    QStringList filesIn(const QString& subfolder = {}) const {
        return QDir(folder.filePath(subfolder)).entryList(QDir::Files);
    }
};

// BMP headers are little-endian; the offset is in bytes from the start of the file.
quint32 field32(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}
quint16 field16(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

struct NameCase {
    const char* chosen;
    const char* saved;
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.chosen;
}

class PictureFileNameTest : public PictureExportTest,
                            public testing::WithParamInterface<NameCase> {};

TEST_P(PictureFileNameTest, SavedAsBmpUnderTheChosenOrCompletedName) {
    // The folder name holds a dot, so "dados.v2/vista" checks that an extension is looked for only
    // in the last part of the path.
    ASSERT_TRUE(QDir(folder.path()).mkdir("dados.v2"));
    answer = GetParam().chosen;
    form->bitmapFileItem->trigger();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].mode, korv::FileDialogMode::Save);
    EXPECT_EQ(dialogs[0].filter, "Arquivo BMP|*.bmp");
    EXPECT_EQ(dialogs[0].defaultSuffix, "");
    const QString saved = GetParam().saved;
    // Exactly one file is expected across the folder and its subfolder together, under the
    // completed name.
    EXPECT_EQ(filesIn() + filesIn("dados.v2"), QStringList{QFileInfo(saved).fileName()});
    EXPECT_EQ(readFile(saved), korv::bmp32Bytes(viewer->snapshot()));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Names, PictureFileNameTest,
                         testing::Values(NameCase{"vista", "vista.bmp"},
                                         NameCase{"vista.png", "vista.png"},
                                         NameCase{"vista.", "vista."},
                                         NameCase{"dados.v2/vista", "dados.v2/vista.bmp"}));

TEST_F(PictureExportTest, FileIsA32BitBitmapOfTheViewportAsDrawn) {
    answer = "vista";
    form->bitmapFileItem->trigger();
    const QByteArray bytes = readFile("vista.bmp");
    const int width = viewer->width();
    const int height = viewer->height();
    ASSERT_GT(width, 100);
    ASSERT_GT(height, 100);
    // At 4 bytes per pixel every row is already a multiple of 4 bytes, so there is no row padding;
    // a 200 by 150 viewport gives 120000 pixel bytes after the 54 header bytes (14 for the file
    // header and 40 for the information header).
    const quint32 pixelBytes = quint32(width) * quint32(height) * 4;
    ASSERT_EQ(bytes.size(), 54 + qsizetype(pixelBytes));
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(field32(bytes, 2), 54 + pixelBytes) << "file size";
    EXPECT_EQ(field32(bytes, 10), 54u) << "pixel offset";
    EXPECT_EQ(field32(bytes, 14), 40u) << "information header size";
    EXPECT_EQ(field32(bytes, 18), quint32(width));
    EXPECT_EQ(field32(bytes, 22), quint32(height)) << "positive: rows from the bottom up";
    EXPECT_EQ(field16(bytes, 26), 1) << "planes";
    EXPECT_EQ(field16(bytes, 28), 32) << "bits per pixel";
    EXPECT_EQ(field32(bytes, 30), 0u) << "uncompressed";

    // Every pixel is the viewport's, blue, green, red and an opaque alpha, bottom row first.
    const QImage shown = viewer->snapshot();
    int barPixels = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = shown.pixel(x, y);
            // Rows are stored bottom up: with a height of 150, the top row y = 0 is at file row
            // 149, and x selects 4 bytes within the row.
            const char* stored = bytes.constData() + 54 + 4 * ((height - 1 - y) * width + x);
            const char expected[] = {char(qBlue(pixel)), char(qGreen(pixel)), char(qRed(pixel)),
                                     char(0xFF)};
            ASSERT_EQ(QByteArray(stored, 4), QByteArray(expected, 4)) << x << ", " << y;
            // Pixels that differ from pure white are taken as the bar's.
            barPixels += pixel != qRgb(255, 255, 255);
        }
    EXPECT_GT(barPixels, 100) << "the bar is in the picture";
}

TEST_F(PictureExportTest, PictureTakesTheViewportSizeOfTheMoment) {
    answer = "vista.bmp";
    form->bitmapFileItem->trigger();
    const QSize before = viewer->size();
    form->resize(form->size() + QSize(120, 80));
    QApplication::processEvents();
    ASSERT_NE(viewer->size(), before);
    form->bitmapFileItem->trigger(); // replaces the first file
    const QByteArray bytes = readFile("vista.bmp");
    EXPECT_EQ(field32(bytes, 18), quint32(viewer->width()));
    EXPECT_EQ(field32(bytes, 22), quint32(viewer->height()));
    // The second export follows the resized viewport, not the size at the first export.
    EXPECT_EQ(bytes.size(), 54 + 4 * viewer->width() * viewer->height());
}

// answer was never set, so the handler returns nothing, as for Cancel.
TEST_F(PictureExportTest, CancelSavesNothing) {
    form->bitmapFileItem->trigger();
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(filesIn(), QStringList());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PictureExportTest, FileThatCannotBeCreatedIsReported) {
    answer = "missing/vista";
    form->bitmapFileItem->trigger();
    // .bmp is added before the file is opened, so the message names the completed path; the
    // missing subfolder is not created.
    EXPECT_EQ(boxes, QStringList{"Cannot create file " + folder.filePath("missing/vista.bmp")});
}

TEST_F(PictureExportTest, ClipboardGetsThePicture) {
    // Text is placed first so the test can see that the copied image takes its place.
    QApplication::clipboard()->setText("before");
    form->clipboardItem->trigger();
    const QImage picture = QApplication::clipboard()->image();
    EXPECT_EQ(picture.size(), viewer->size());
    EXPECT_EQ(picture.depth(), 32);
    // The image is converted to RGB32 before it is compared with the snapshot.
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), viewer->snapshot());
    EXPECT_EQ(QApplication::clipboard()->text(), "") << "the picture replaces the text";
    EXPECT_TRUE(dialogs.empty());
}

} // namespace
