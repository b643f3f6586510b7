#pragma once

#include "scene/Color.h"
#include "scene/Object.h"

namespace korv::scene {

// A flat ring in the XY plane centred at its position, between an inner and an outer radius
// (scene units); an inner radius of 0 makes a full disc.
class Disk : public Object {
public:
    Disk() : Object(Kind::Disk) {}

    float innerRadius() const { return innerRadius_; }
    float outerRadius() const { return outerRadius_; }
    void setRadii(float inner, float outer);

    const Color& diffuse() const { return diffuse_; }
    void setDiffuse(const Color& color);

private:
    float innerRadius_ = 0.0f;
    float outerRadius_ = 0.5f;
    Color diffuse_{0.8f, 0.8f, 0.8f, 1.0f};
};

} // namespace korv::scene
