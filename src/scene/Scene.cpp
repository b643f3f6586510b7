#include "scene/Scene.h"

#include "scene/PickIndex.h"

namespace korv::scene {

Scene::Scene() : pickIndex_(std::make_unique<PickIndex>()), root_(std::make_unique<Group>()) {
    root_->rootScene_ = this;
}

// The root goes first (declared last), so its children still find the index while they leave.
Scene::~Scene() = default;

} // namespace korv::scene
