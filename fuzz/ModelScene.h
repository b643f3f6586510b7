#pragma once

#include "model/ModelContext.h"
#include "scene/Camera.h"
#include "scene/Scene.h"

// A scene with the model's groups and the run folder's pictures, made current for the model, and
// the model lists, so that nodes and bars can be read as the program reads them.
class ModelScene {
public:
    ModelScene();
    ~ModelScene();
    ModelScene(const ModelScene&) = delete;
    ModelScene& operator=(const ModelScene&) = delete;

    // Empties the model lists and restarts the numbering.
    void clear();

private:
    korv::scene::Scene scene;
    korv::scene::Camera camera;
    ModelContext context;
};
