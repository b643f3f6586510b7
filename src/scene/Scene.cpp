#include "scene/Scene.h"

#include "scene/PickIndex.h"
#include "scene/Viewer.h"

#include <algorithm>

namespace korv::scene {

Scene::Scene() : pickIndex_(std::make_unique<PickIndex>()), root_(std::make_unique<Group>()) {
    root_->rootScene_ = this;
}

void Scene::setChangingFrom(const Object* first) {
    changingFrom_ = first;
    keptChanged();
}

void Scene::objectChanged(Object* object) {
    pickIndex_->objectChanged(object);
    pictureChanged(*object);
}

void Scene::appearanceChanged(const Object& object) {
    pictureChanged(object);
}

void Scene::structureChanged() {
    pickIndex_->invalidate();
    keptChanged();
}

void Scene::pictureChanged(const Object& object) {
    switch (pickIndex_->partChangedBy(object, changingFrom_)) {
    case PickIndex::Part::Kept:
        keptChanged();
        break;
    case PickIndex::Part::Changing:
        changingChanged();
        break;
    case PickIndex::Part::None:
        break;
    }
}

void Scene::keptChanged() {
    ++keptRevision_;
    if (keptChangeTold_)
        return;
    keptChangeTold_ = true;
    for (Viewer* viewer : viewers_)
        viewer->sceneChanged(false);
}

void Scene::changingChanged() {
    if (changingChangeTold_)
        return;
    changingChangeTold_ = true;
    for (Viewer* viewer : viewers_)
        viewer->sceneChanged(true);
}

// A new viewer hears of the next change, whoever heard of the last.
void Scene::watch(Viewer* viewer) {
    viewers_.push_back(viewer);
    viewerCaughtUp();
}

void Scene::unwatch(Viewer* viewer) {
    std::erase(viewers_, viewer);
}

// The viewers let go first; then the root goes (declared last), so its children still find the
// index while they leave.
Scene::~Scene() {
    for (Viewer* viewer : viewers_)
        viewer->sceneGone();
    viewers_.clear();
}

} // namespace korv::scene
