#pragma once

#include "scene/Group.h"

#include <cstdint>
#include <memory>

namespace korv::scene {

class PickIndex;

// The scene tree: a root group that holds everything drawn. The scene also keeps what picking
// needs to answer quickly, kept up to date as objects change.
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
    // Counts the changes of the tree, of visibility and of geometry that may alter what is drawn
    // before the changing objects. Colours and what direct layers draw are not counted: whoever
    // changes them asks for a whole repaint, which draws everything afresh.
    std::uint64_t keptRevision() const { return keptRevision_; }

private:
    friend class Object;
    friend class Renderer;
    friend class Viewer;
    PickIndex& pickIndex() const { return *pickIndex_; }
    void objectChanged(Object* object);
    void structureChanged();

    std::unique_ptr<PickIndex> pickIndex_;
    std::unique_ptr<Group> root_;
    const Object* changingFrom_ = nullptr;
    std::uint64_t keptRevision_ = 0;
};

} // namespace korv::scene
