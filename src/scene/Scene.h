#pragma once

#include "scene/Group.h"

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

private:
    friend class Object;
    friend class Renderer;
    friend class Viewer;
    PickIndex& pickIndex() const { return *pickIndex_; }

    std::unique_ptr<PickIndex> pickIndex_;
    std::unique_ptr<Group> root_;
};

} // namespace korv::scene
