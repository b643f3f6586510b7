/*
 * Checks that loadTextureFile reads a picture again when it changes on disk, except while a
 * TextureFilesCheckedOnce object is alive. In that case the first read is reused, and a nested
 * scope keeps that in force until the outer scope ends. Each picture is 4 pixels high and filled
 * with one colour, so reading pixel (0, 0) tells which version was loaded. A missing file still
 * throws korv::Error naming the path on every attempt.
 */
#include "scene/TextureCache.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using korv::scene::loadTextureFile;
using korv::scene::TextureFilesCheckedOnce;

class TextureFiles : public testing::Test {
protected:
    // A one-colour picture whose width tells it apart from the earlier ones.
    void write(int width, QColor colour) {
        QImage picture(width, 4, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(path));
    }
    static QRgb colourOf(const QImage& texture) { return texture.pixel(0, 0); }

    QTemporaryDir dir;
    // The path is built from dir, so dir must be declared first, because members initialise in
    // declaration order. Each test gets a fresh temporary directory.
    const QString path = dir.filePath("Local01.bmp");
};

TEST_F(TextureFiles, APictureChangedOnTheDiskIsReadAgain) {
    write(8, Qt::green);
    EXPECT_EQ(colourOf(loadTextureFile(path)), QColor(Qt::green).rgb());
    write(9, Qt::blue);
    EXPECT_EQ(colourOf(loadTextureFile(path)), QColor(Qt::blue).rgb());
}

TEST_F(TextureFiles, WhileCheckedOnceAPictureIsTrustedAsFirstReadUntilTheScopeEnds) {
    write(8, Qt::green);
    {
        const TextureFilesCheckedOnce outer;
        EXPECT_EQ(colourOf(loadTextureFile(path)), QColor(Qt::green).rgb());
        write(9, Qt::blue);
        // The inner scope begins after the file changed, yet the read still gives green, because
        // the outer scope's first read stays in force.
        const TextureFilesCheckedOnce inner;
        EXPECT_EQ(colourOf(loadTextureFile(path)), QColor(Qt::green).rgb());
    }
    // Once both scopes have ended, the changed file is checked again and the blue version is read.
    EXPECT_EQ(colourOf(loadTextureFile(path)), QColor(Qt::blue).rgb());
}

TEST_F(TextureFiles, WhileCheckedOnceAMissingPictureStillFailsWithItsPath) {
    const TextureFilesCheckedOnce once;
    // Two attempts show that, while checking once, a failed load is not remembered as if it were a
    // result.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            loadTextureFile(path);
            FAIL() << "no error";
        } catch (const korv::Error& error) {
            EXPECT_EQ(error.message(), "Could not open file: " + path);
        }
    }
}

} // namespace
