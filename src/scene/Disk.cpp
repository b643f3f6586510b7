/*
 * Disk setters: an unchanged value returns early; new radii report a geometry change, a new colour
 * only an appearance change.
 */
#include "scene/Disk.h"

namespace korv::scene {

void Disk::setRadii(float inner, float outer) {
    if (innerRadius_ == inner && outerRadius_ == outer)
        return;
    innerRadius_ = inner;
    outerRadius_ = outer;
    geometryChanged();
}

void Disk::setDiffuse(const Color& color) {
    if (diffuse_ == color)
        return;
    diffuse_ = color;
    appearanceChanged();
}

} // namespace korv::scene
