#pragma once

#include "scene/Object.h"

namespace korv::scene {

// An object that draws nothing itself: it holds children and moves, scales, hides them together.
class Group : public Object {
public:
    Group() : Object(Kind::Group) {}
};

} // namespace korv::scene
