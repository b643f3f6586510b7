/*
 * Re-sizes nodes and bars for the current zoom by passing the camera's SceneScale to each object's
 * Rescale. RescaleModel uses the normal colours for everything, and ColourSelection re-colours
 * only the picked objects. Calling RescaleModel after ColourSelection therefore takes the
 * selection colour off again.
 */
#include "viewport/Recolour.h"

#include "app/Form1.h"
#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "model/PickedObjects.h"
#include "scene/DirectLayer.h"
#include "scene/Group.h"
#include "scene/Viewer.h"

void RescaleModel(TForm1& form) {
    const float scale = form.GLSceneViewer->camera().SceneScale;
    // Scaling the axes by the inverse of the scene scale cancels that scale.
    form.Axes->setScale(1.0f / scale, 1.0f / scale);
    for (TNode* node : *NodeList)
        node->Rescale(form.NodeColor, scale);
    for (TElement* bar : *ElementList)
        bar->Rescale(form.ElementColor, scale);
}

void ColourSelection(TForm1& form, const korv::scene::Color& nodeColor,
                     const korv::scene::Color& elementColor) {
    // Without a selection nothing is re-coloured.
    if (!form.Selection)
        return;
    const float scale = form.GLSceneViewer->camera().SceneScale;
    ForEachPicked(*form.Selection, form.Nodes, *NodeList,
                  [&](TNode& node) { node.Rescale(nodeColor, scale); });
    ForEachPicked(*form.Selection, form.Elements, *ElementList,
                  [&](TElement& bar) { bar.Rescale(elementColor, scale); });
}
