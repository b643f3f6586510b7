#pragma once

#include "scene/DirectLayer.h"
#include "scene/Scene.h"

#include <QString>

namespace korv::scene::bench {

// The groups a structural model fills, under a pan group, in the order the main window makes them.
struct ModelGroups {
    Group* pan;
    Group* nodes;
    Group* elements;
    Group* supports;
    Group* hinges;
    Group* nodalLoads;
    Group* distributedLoads;
    Group* orientation;
    Group* finalPosition;
    Group* diagram;
    Group* colorDiagram;
    DirectLayer* numbers = nullptr; // node and bar numbers, when a benchmark adds them
};

ModelGroups makeModelGroups(Scene& scene);

// Fills the groups with a frame of about `bars` bars on a square grid of nodes, each node with its
// fifteen symbol lines and each bar with its twelve parts, shown and hidden as in a real model:
// supports along the bottom row, nodal loads on one node in twenty, hinges and load planes on one
// bar in fifty. The three pictures are read from `pictureFolder`. Returns the grid's side length
// in scene units.
double fillModel(const ModelGroups& groups, int bars, float sceneScale,
                 const QString& pictureFolder);

} // namespace korv::scene::bench
