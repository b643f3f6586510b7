/*
 * Creates the model lists and a model context for the object's lifetime, with the scene groups,
 * camera and run folder that reading nodes and bars needs. The destructor empties the lists and
 * unsets the context, and clear resets both between inputs.
 */
#include "ModelScene.h"

#include "model/ModelLists.h"
#include "scene/Group.h"

ModelScene::ModelScene() {
    CreateModelLists();
    auto* direct = scene.root().add<korv::scene::Group>();
    for (korv::scene::Group** group :
         {&context.Nodes, &context.Elements, &context.Rotula, &context.Vinculacao, &context.NLoad,
          &context.DLoad, &context.MemberOrientation, &context.FinalPosition, &context.Diagram,
          &context.ColorDiagram})
        *group = direct->add<korv::scene::Group>();
    context.Camera = &camera;
    context.StartDir = KORV_RUN_DIR;
    SetModelContext(&context);
}

ModelScene::~ModelScene() {
    ClearModelLists();
    SetModelContext(nullptr);
}

void ModelScene::clear() {
    ClearModelLists();
    context.NodeCounter = 0;
    context.ElementCounter = 0;
}
