/*
 * Setters tell the scene only of real changes: the radius as geometry, the colour as appearance.
 */
#include "scene/Sphere.h"

namespace korv::scene {

void Sphere::setRadius(float radius) {
    if (radius_ == radius)
        return;
    radius_ = radius;
    geometryChanged();
}

void Sphere::setDiffuse(const Color& color) {
    if (diffuse_ == color)
        return;
    diffuse_ = color;
    appearanceChanged();
}

} // namespace korv::scene
