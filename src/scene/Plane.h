#pragma once

#include "scene/Object.h"

#include <QImage>
#include <QString>

namespace korv::scene {

// A rectangle in the XY plane centred at its position, width along its own X and height along
// its own Y, turned counter-clockwise by the roll angle (degrees). It shows its texture picture
// stretched over it, the picture's colours replacing its own; without a texture it is grey.
class Plane : public Object {
public:
    Plane() : Object(Kind::Plane) {}

    float width() const { return width_; }
    float height() const { return height_; }
    void setSize(float width, float height);

    float rollAngle() const { return rollAngle_; }
    void setRollAngle(float degrees);

    // Loads the texture from a picture file. Fails with "Could not open file: %s" (the path in
    // place of %s) when the file cannot be read; the plane keeps its previous texture then.
    void loadTexture(const QString& path);
    const QImage& texture() const { return texture_; }

private:
    float width_ = 1.0f;
    float height_ = 1.0f;
    float rollAngle_ = 0.0f;
    QImage texture_;
};

} // namespace korv::scene
