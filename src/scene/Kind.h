#pragma once

#include <cstdint>

namespace korv::scene {

// The exact class of a scene object, for the tests that must tell a node sphere from a plain
// sphere or a bar line from a symbol line. Subclasses outside the scene layer pass their own kind
// to the protected constructor of the class they derive from.
enum class Kind : std::uint8_t {
    Group,
    Lines,
    Sphere,
    Disk,
    Plane,
    DirectLayer,
    Node,    // the model's node, a sphere
    Element, // the model's bar, a line
};

} // namespace korv::scene
