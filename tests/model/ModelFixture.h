#pragma once

#include "model/Element.h"
#include "model/ModelContext.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "platform/Error.h"

#include "scene/Group.h"
#include "scene/Scene.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

// A scene with the model's groups, a camera at scale 1 and the installation's pictures, made
// current for the model; the model lists start and end empty.
class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CreateModelLists();
        auto* direct = scene.root().add<korv::scene::Group>();
        for (korv::scene::Group** group :
             {&context.Nodes, &context.Elements, &context.Rotula, &context.Vinculacao,
              &context.NLoad, &context.DLoad, &context.MemberOrientation, &context.FinalPosition,
              &context.Diagram, &context.ColorDiagram})
            *group = direct->add<korv::scene::Group>();
        context.Camera = &camera;
        context.StartDir = qEnvironmentVariable("KORV_RUN_DIR");
        SetModelContext(&context);
    }

    void TearDown() override {
        ClearModelLists();
        SetModelContext(nullptr);
    }

    TNode* node(float x, float y) { return AddNode(QVector3D(x, y, 0), ++context.NodeCounter); }
    TElement* bar(TNode* start, TNode* end) {
        return AddElement(*start, *end, ++context.ElementCounter);
    }

    korv::scene::Scene scene;
    korv::scene::Camera camera;
    ModelContext context;
};

// The message of the korv::Error that an action raises, or "no error".
inline QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const korv::Error& e) {
        return e.message();
    }
    return "no error";
}
