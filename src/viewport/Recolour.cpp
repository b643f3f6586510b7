#include "viewport/Recolour.h"

#include "app/Form1.h"
#include "model/Element.h"
#include "model/Lookups.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "scene/DirectLayer.h"
#include "scene/Group.h"
#include "scene/Viewer.h"

void RescaleModel(TForm1& form) {
    const float scale = form.GLSceneViewer->camera().SceneScale;
    form.Axes->setScale(1.0f / scale, 1.0f / scale);
    for (TNode* node : *NodeList)
        node->Rescale(form.NodeColor, scale);
    for (TElement* bar : *ElementList)
        bar->Rescale(form.ElementColor, scale);
}

void ColourSelection(TForm1& form, const korv::scene::Color& nodeColor,
                     const korv::scene::Color& elementColor) {
    if (!form.Selection)
        return;
    const float scale = form.GLSceneViewer->camera().SceneScale;
    for (int i = 0; i < form.Selection->count(); ++i) {
        const korv::scene::Object* object = form.Selection->hit(i);
        if (!object)
            continue;
        if (object->parent() == form.Nodes) {
            if (const int k = FindObject(*NodeList, object); k >= 0)
                (*NodeList)[k]->Rescale(nodeColor, scale);
        } else if (object->parent() == form.Elements) {
            if (const int k = FindObject(*ElementList, object); k >= 0)
                (*ElementList)[k]->Rescale(elementColor, scale);
        }
    }
}
