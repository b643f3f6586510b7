#include "platform/Bmp32.h"
#include "platform/Error.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Three by two pixels, every pixel different, so that a swapped channel, a top-down row order or
// a missing row would change the bytes.
QImage sample() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0x10, 0x20, 0x30));
    image.setPixel(1, 0, qRgb(0x40, 0x50, 0x60));
    image.setPixel(2, 0, qRgb(0x70, 0x80, 0x90));
    image.setPixel(0, 1, qRgb(0xA0, 0xB0, 0xC0));
    image.setPixel(1, 1, qRgb(0xD0, 0xE0, 0xF0));
    image.setPixel(2, 1, qRgb(0x01, 0x02, 0x03));
    return image;
}

TEST(Bmp32, WritesHeadersAndBottomUpBgraRows) {
    // clang-format off
    const unsigned char expected[] = {
        'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,   // file header: size 78, pixels at 54
        40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0,              // header size, width 3, height 2
        1, 0, 32, 0, 0, 0, 0, 0, 24, 0, 0, 0,             // planes, bits, uncompressed, 24 bytes
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // resolution, colours
        0xC0, 0xB0, 0xA0, 0xFF, 0xF0, 0xE0, 0xD0, 0xFF, 0x03, 0x02, 0x01, 0xFF, // bottom row
        0x30, 0x20, 0x10, 0xFF, 0x60, 0x50, 0x40, 0xFF, 0x90, 0x80, 0x70, 0xFF, // top row
    };
    // clang-format on
    QTemporaryDir folder;
    const QString fileName = folder.filePath("picture.bmp");
    QFile old(fileName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(500, 'x')); // replaced, not overwritten in place
    old.close();

    korv::writeBmp32(sample(), fileName);

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST(Bmp32, ReadsBackAsTheSamePicture) {
    QImage picture(17, 5, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 15, y * 50, (x + y) * 7));
    QTemporaryDir folder;
    const QString fileName = folder.filePath("wide.bmp");
    korv::writeBmp32(picture, fileName);

    const QImage back(fileName);
    ASSERT_EQ(back.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            EXPECT_EQ(back.pixel(x, y) | 0xFF000000u, picture.pixel(x, y)) << x << "," << y;
}

TEST(Bmp32, MissingFolderIsAFileError) {
    QTemporaryDir folder;
    const QString fileName = folder.filePath("missing/picture.bmp");
    try {
        korv::writeBmp32(sample(), fileName);
        FAIL() << "no error";
    } catch (const korv::Error& error) {
        EXPECT_EQ(error.message(), "Cannot create file " + fileName);
    }
}

} // namespace
