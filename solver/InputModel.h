#pragma once

#include <array>
#include <optional>
#include <vector>

namespace quenoro {

// The analysis case as the input file describes it, numbered from 0 (file number - 1).

struct Properties {
    double modulus = 0; // E
    double height = 0;
    double area = 0;
    double centroid = 0; // distance of the centroid from the bottom fibre
    double inertia = 0;
};

// Linear distributions per unit length, from the element's start node to its end node.
struct GlobalLoad {
    double xStart = 0, xEnd = 0, yStart = 0, yEnd = 0;
};
struct LocalLoad {
    double transverseStart = 0, transverseEnd = 0, axialStart = 0, axialEnd = 0;
};

struct Temperature {
    double top = 0;    // change on the +y fibre
    double bottom = 0; // change on the -y fibre
    double expansion = 0;
};

enum class ElementKind { Frame, Bar };

struct InputElement {
    ElementKind kind = ElementKind::Frame;
    std::vector<int> chain; // start node, the internal nodes of a frame element, end node
    bool hingeStart = false;
    bool hingeEnd = false;
    std::optional<Properties> properties;
    GlobalLoad globalLoad;
    LocalLoad localLoad;
    std::optional<Temperature> temperature;
};

// Directions: 0 X, 1 Y, 2 rotation.
struct InputSupport {
    std::array<bool, 3> restrained{};
    std::array<double, 3> settlement{};
    std::array<double, 3> load{};
};

struct InputModel {
    bool nonlinear = false;
    double tolerance = 0;
    std::vector<std::array<double, 2>> nodes; // every solver node of the file
    std::vector<InputSupport> modelNodes;     // the first nodes, those of the drawn model
    std::vector<InputElement> elements;
};

} // namespace quenoro
