#include "model/ModelLists.h"

#include "model/Element.h"
#include "model/Node.h"

TSObjectList<TNode>* NodeList = nullptr;
TSObjectList<TElement>* ElementList = nullptr;
TSObjectList<TMaterial>* MaterialList = nullptr;
TSObjectList<TSection>* SectionList = nullptr;
TSObjectList<TCLoad>* CLoadList = nullptr;
TSObjectList<TLLoad>* DLoadList = nullptr;
TSObjectList<TTemp>* TempList = nullptr;

// The lists live until the process ends: their items are scene objects too, and the scene may
// already be gone when static objects would be destroyed.
void CreateModelLists() {
    if (NodeList)
        return;
    NodeList = new TSObjectList<TNode>;
    ElementList = new TSObjectList<TElement>;
    MaterialList = new TSObjectList<TMaterial>;
    SectionList = new TSObjectList<TSection>;
    CLoadList = new TSObjectList<TCLoad>;
    DLoadList = new TSObjectList<TLLoad>;
    TempList = new TSObjectList<TTemp>;
}

void ClearPropertyLists() {
    MaterialList->Clear();
    SectionList->Clear();
    CLoadList->Clear();
    DLoadList->Clear();
    TempList->Clear();
}

void ClearModelLists() {
    RemoveNodesAndBars();
    ClearPropertyLists();
}

namespace {

// Last first, so that each item leaves the end of its list and of its scene groups.
template <class T> void freeLastFirst(TSObjectList<T>& list) {
    while (list.Count() > 0) {
        T* item = list[list.Count() - 1];
        list.Delete(list.Count() - 1);
        delete item;
    }
}

} // namespace

void RemoveNodesAndBars() {
    freeLastFirst(*ElementList);
    freeLastFirst(*NodeList);
}
