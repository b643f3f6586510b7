/*
 * Setters store a new size or roll angle and report a geometry change only when a value differs,
 * while loading a texture always reports an appearance change.
 */
#include "scene/Plane.h"

#include "scene/TextureCache.h"

namespace korv::scene {

void Plane::setSize(float width, float height) {
    if (width_ == width && height_ == height)
        return;
    width_ = width;
    height_ = height;
    geometryChanged();
}

void Plane::setRollAngle(float degrees) {
    if (rollAngle_ == degrees)
        return;
    rollAngle_ = degrees;
    geometryChanged();
}

void Plane::loadTexture(const QString& path) {
    texture_ = loadTextureFile(path);
    appearanceChanged();
}

} // namespace korv::scene
