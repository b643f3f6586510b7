#pragma once

#include "scene/Group.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace korv::scene {

class PickIndex;
class Viewer;

// The scene tree: a root group that holds everything drawn. The scene also keeps what picking
// needs to answer quickly, kept up to date as objects change, and tells the viewers that show it
// when what they show has changed, so that the picture follows the scene by itself.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Group& root() { return *root_; }
    const Group& root() const { return *root_; }

    // The objects drawn from `first` on, in drawing order, change with nearly every pointer move
    // (a rubber band, a pick outline). A viewer keeps a picture of everything drawn before them,
    // which their changes leave standing, and draws only them over it.
    void setChangingFrom(const Object* first);
    const Object* changingFrom() const { return changingFrom_; }
    // Counts the changes that may alter what is drawn before the changing objects: of the tree,
    // of visibility, of geometry and of colour. What direct layers draw is not counted: whoever
    // changes what a layer's callback reads asks for a whole repaint.
    std::uint64_t keptRevision() const { return keptRevision_; }

private:
    friend class Object;
    friend class Renderer;
    friend class Viewer;
    PickIndex& pickIndex() const { return *pickIndex_; }
    void objectChanged(Object* object);
    void appearanceChanged(const Object& object);
    void structureChanged();

    // The viewers are told of the first change of each part of the picture (the kept part, the
    // changing objects) after they last caught up with the scene, and look at it once the event
    // that made it has been handled. Telling costs a flag test for every further change, so a
    // model built vertex by vertex pays nothing for it.
    void pictureChanged(const Object& object);
    void keptChanged();
    void changingChanged();
    void viewerCaughtUp() { keptChangeTold_ = changingChangeTold_ = false; }
    void watch(Viewer* viewer);
    void unwatch(Viewer* viewer);

    std::unique_ptr<PickIndex> pickIndex_;
    // Declared before the root, so that they outlive the objects that tell of their going.
    std::vector<Viewer*> viewers_;
    bool keptChangeTold_ = false;
    bool changingChangeTold_ = false;
    std::unique_ptr<Group> root_;
    const Object* changingFrom_ = nullptr;
    std::uint64_t keptRevision_ = 0;
};

} // namespace korv::scene
