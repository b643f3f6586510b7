/*
 * Decoded pictures are kept in a process-wide map keyed by absolute path, and are reused while the
 * file's modification time and size still match. Outside any TextureFilesCheckedOnce,
 * loadTextureFile goes straight to that check. Inside one, the first answer for each path as asked
 * is remembered and returned without looking at the disk. A count lets these scopes nest, and only
 * the end of the outermost one forgets those answers.
 */
#include "scene/TextureCache.h"

#include "platform/Error.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace korv::scene {

namespace {

struct CachedTexture {
    QDateTime modified;
    qint64 size = 0;
    QImage image;
};

QHash<QString, CachedTexture>& cache() {
    static QHash<QString, CachedTexture> textures;
    return textures;
}

// The pictures checked since the outermost TextureFilesCheckedOnce began, by the path asked for.
int checkedOnceScopes = 0;
QHash<QString, QImage>& checkedOnce() {
    static QHash<QString, QImage> pictures;
    return pictures;
}

QImage checkedTextureFile(const QString& path) {
    const QFileInfo info(path);
    const auto failure = [&path] {
        return Error(QStringLiteral("Could not open file: %1").arg(path));
    };
    if (!info.isFile())
        throw failure();
    // Keyed by absolute path, so two spellings of one file share an entry here, while the
    // checked-once map is keyed by the path as asked.
    const QString key = info.absoluteFilePath();
    auto it = cache().constFind(key);
    if (it != cache().constEnd() && it->modified == info.lastModified() && it->size == info.size())
        return it->image;
    QImage image(path);
    if (image.isNull())
        throw failure();
    // Every cached picture is stored as RGB32, whatever the file's own format.
    image = image.convertToFormat(QImage::Format_RGB32);
    cache().insert(key, {info.lastModified(), info.size(), image});
    return image;
}

} // namespace

QImage loadTextureFile(const QString& path) {
    if (checkedOnceScopes == 0)
        return checkedTextureFile(path);
    auto it = checkedOnce().constFind(path);
    // An exception from checkedTextureFile leaves nothing inserted, so a failing path is looked at
    // again on its next request.
    if (it == checkedOnce().constEnd())
        it = checkedOnce().insert(path, checkedTextureFile(path));
    return *it;
}

TextureFilesCheckedOnce::TextureFilesCheckedOnce() {
    ++checkedOnceScopes;
}

TextureFilesCheckedOnce::~TextureFilesCheckedOnce() {
    // Only the outermost scope's end clears the map: with two nested scopes the count is 2, and
    // the inner one's end leaves it at 1 with the pictures kept.
    if (--checkedOnceScopes == 0)
        checkedOnce().clear();
}

} // namespace korv::scene
