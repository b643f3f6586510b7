/*
 * Maps a picked scene object back to the load names it stands for. A bar's load plane gives that
 * bar's local, global or temperature list, and a nodal load line gives the node's RWFList. Each
 * lookup searches every bar or node in turn and compares addresses.
 */
#include "model/LoadSymbols.h"

#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"

using korv::scene::Kind;
using korv::scene::Object;

namespace {

const QStringList* ofLoadPlane(const Object& plane) {
    for (const TElement* bar : *ElementList) {
        if (&plane == bar->RWGlobal)
            return &bar->RWLGlobal;
        if (&plane == bar->RWLocal)
            return &bar->RWLLocal;
        if (&plane == bar->RWTemp)
            return &bar->RWLTemp;
    }
    return nullptr;
}

const QStringList* ofNodalLoadLine(const Object& line) {
    for (const TNode* node : *NodeList)
        for (int s = 0; s < NodeLoadSymbolCount; ++s)
            if (&line == node->Symbol(NodeSymbol(s)))
                return &node->RWFList;
    return nullptr;
}

} // namespace

const QStringList* LoadNamesShownBy(const Object& object) {
    // A bar itself has kind Element, so it takes the default branch and gives nullptr, as does any
    // object found in no list.
    switch (object.kind()) {
    case Kind::Plane:
        return ofLoadPlane(object);
    case Kind::Lines:
        return ofNodalLoadLine(object);
    default:
        return nullptr;
    }
}
