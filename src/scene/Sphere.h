#pragma once

#include "scene/Color.h"
#include "scene/Object.h"

namespace korv::scene {

// A sphere seen along Z: a filled disc of its radius (scene units) at its position.
class Sphere : public Object {
public:
    Sphere() : Object(Kind::Sphere) {}

    float radius() const { return radius_; }
    void setRadius(float radius);

    const Color& diffuse() const { return diffuse_; }
    void setDiffuse(const Color& color);

protected:
    explicit Sphere(Kind kind) : Object(kind) {}

private:
    float radius_ = 0.5f;
    Color diffuse_{0.8f, 0.8f, 0.8f, 1.0f};
};

} // namespace korv::scene
