#include "app/Form1.h"

#include "scene/DirectLayer.h"
#include "scene/Group.h"
#include "scene/Lines.h"
#include "scene/Scene.h"
#include "scene/Viewer.h"

using namespace korv::scene;

// The scene: the world origin DummyBase holds the pick outline and the drawing group, which holds
// one group per kind of object. Groups later in the list are drawn over earlier ones.
void TForm1::CreateScene() {
    modelScene = std::make_unique<Scene>();
    DummyBase = modelScene->root().add<Group>();
    DirectGroup = DummyBase->add<Group>();

    XYGrid = DirectGroup->add<DirectLayer>();
    XYGrid->setVisible(false);
    Axes = DirectGroup->add<DirectLayer>();
    DLoad = DirectGroup->add<Group>();
    Elements = DirectGroup->add<Group>();
    MemberOrientation = DirectGroup->add<Group>();
    Rotula = DirectGroup->add<Group>();
    Vinculacao = DirectGroup->add<Group>();
    NLoad = DirectGroup->add<Group>();
    Nodes = DirectGroup->add<Group>();
    FinalPosition = DirectGroup->add<Group>();
    Diagram = DirectGroup->add<Group>();
    Diagram->setVisible(false);
    ColorDiagram = DirectGroup->add<Group>();
    NNumber = DirectGroup->add<DirectLayer>();
    ENumber = DirectGroup->add<DirectLayer>();

    LineBase = DirectGroup->add<Lines>();
    LineBase->addVertex(0, 0, 0);
    LineBase->addVertex(0, 0, 0);
    LineBase->setColor(ElementColor);

    ZRect = DummyBase->add<Lines>();
    for (int i = 0; i < 5; ++i)
        ZRect->addVertex(0, 0, 0);
    ZRect->setColor({1, 0, 0, 1});
    ZRect->setStipple(0xCCCC);
    ZRect->setVisible(false);

    // The rubber band and the pick outline follow the pointer; the rest stays as it was drawn.
    modelScene->setChangingFrom(LineBase);
    GLSceneViewer->setScene(modelScene.get());
    GLSceneViewer->setBackgroundColor(Qt::white);

    Model.Nodes = Nodes;
    Model.Elements = Elements;
    Model.Rotula = Rotula;
    Model.Vinculacao = Vinculacao;
    Model.NLoad = NLoad;
    Model.DLoad = DLoad;
    Model.MemberOrientation = MemberOrientation;
    Model.FinalPosition = FinalPosition;
    Model.Diagram = Diagram;
    Model.ColorDiagram = ColorDiagram;
    Model.Camera = &GLSceneViewer->camera();
}
