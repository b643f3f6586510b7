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
    diffuse_ = color;
}

} // namespace korv::scene
