// Deleting bars, with the end nodes that are left without bars.
#include "app/Form1.h"

#include "model/Element.h"
#include "model/Lookups.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "scene/Viewer.h"

namespace {

// The bar no longer ends at the node; a node left without bars goes with its symbols.
void Unlink(const QString& barName, qint32 nodeNumber) {
    const int n = FindByNumber(*NodeList, nodeNumber);
    if (n < 0)
        return;
    TNode* node = (*NodeList)[n];
    if (const int link = node->ObjExist(barName, 0); link >= 0)
        node->RWConec.removeAt(link);
    if (!node->RWConec.isEmpty())
        return;
    NodeList->Delete(n);
    delete node;
}

} // namespace

void TForm1::DelNodeLine(TElement* Element) {
    const int k = FindObject(*ElementList, Element);
    if (k < 0)
        return;
    TElement* bar = (*ElementList)[k];
    Unlink(bar->name(), bar->RWNodeI);
    Unlink(bar->name(), bar->RWNodeF);
    ElementList->Delete(k);
    delete bar;
}

// Selected nodes go only with their last bar; a selected object that an earlier deletion already
// took away is passed over.
void TForm1::SpeedButton10Click() {
    if (!Selection || Selection->isEmpty())
        return;
    for (int i = 0; i < Selection->count(); ++i) {
        korv::scene::Object* object = Selection->hit(i);
        if (!object || !object->name().startsWith("LineName"))
            continue;
        if (const int k = FindObject(*ElementList, object); k >= 0)
            DelNodeLine((*ElementList)[k]);
    }
    Selection->clear();
    GLSceneViewer->update();
}
