#include "scene/Scene.h"

#include "scene/PickIndex.h"

namespace korv::scene {

Scene::Scene() : pickIndex_(std::make_unique<PickIndex>()), root_(std::make_unique<Group>()) {
    root_->rootScene_ = this;
}

void Scene::setChangingFrom(const Object* first) {
    changingFrom_ = first;
    ++keptRevision_;
}

void Scene::objectChanged(Object* object) {
    pickIndex_->objectChanged(object);
    if (!pickIndex_->changesNothingBefore(*object, changingFrom_))
        ++keptRevision_;
}

void Scene::structureChanged() {
    pickIndex_->invalidate();
    ++keptRevision_;
}

// The root goes first (declared last), so its children still find the index while they leave.
Scene::~Scene() = default;

} // namespace korv::scene
