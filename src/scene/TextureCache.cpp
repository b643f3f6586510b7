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

} // namespace

QImage loadTextureFile(const QString& path) {
    static QHash<QString, CachedTexture> cache;
    const QFileInfo info(path);
    const auto failure = [&path] {
        return Error(QStringLiteral("Could not open file: %1").arg(path));
    };
    if (!info.isFile())
        throw failure();
    const QString key = info.absoluteFilePath();
    auto it = cache.constFind(key);
    if (it != cache.constEnd() && it->modified == info.lastModified() && it->size == info.size())
        return it->image;
    QImage image(path);
    if (image.isNull())
        throw failure();
    image = image.convertToFormat(QImage::Format_RGB32);
    cache.insert(key, {info.lastModified(), info.size(), image});
    return image;
}

} // namespace korv::scene
