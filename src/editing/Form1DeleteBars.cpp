// Deleting bars, with the end nodes that are left without bars.
#include "app/Form1.h"

#include "model/Element.h"
#include "model/Lookups.h"
#include "model/ModelLists.h"
#include "model/Node.h"

#include <QHash>

#include <unordered_set>
#include <vector>

using korv::scene::Object;

namespace {

// The nodes that the bars end at, by number, found in one pass over NodeList. A number that two
// nodes shared would give the first of them, as FindByNumber does.
QHash<qint32, TNode*> EndNodes(const std::vector<TElement*>& bars) {
    QHash<qint32, TNode*> ends;
    for (const TElement* bar : bars) {
        ends.insert(bar->RWNodeI, nullptr);
        ends.insert(bar->RWNodeF, nullptr);
    }
    for (TNode* node : *NodeList)
        if (auto end = ends.find(node->RWIndex); end != ends.end() && !*end)
            *end = node;
    return ends;
}

template <class Item> void TakeOut(TSObjectList<Item>& list, const std::vector<Item*>& leaving) {
    const std::unordered_set<const Item*> gone(leaving.begin(), leaving.end());
    list.DeleteIf([&gone](const Item* item) { return gone.contains(item); });
}

// Deletes the bars (distinct bars of ElementList) as deleting them one by one would: each bar's
// name leaves its end nodes, and a node left without bars goes with its symbols. The lists and
// the scene groups are each gone through once, so that deleting thousands of bars stays quick.
void DeleteBars(const std::vector<TElement*>& bars) {
    const QHash<qint32, TNode*> ends = EndNodes(bars);
    std::vector<TNode*> emptied;
    std::unordered_set<const TNode*> gone;
    for (const TElement* bar : bars)
        for (const qint32 number : {bar->RWNodeI, bar->RWNodeF}) {
            TNode* node = ends.value(number);
            if (!node || gone.contains(node))
                continue;
            if (const int link = node->ObjExist(bar->name(), 0); link >= 0)
                node->RWConec.removeAt(link);
            if (node->RWConec.isEmpty()) {
                gone.insert(node);
                emptied.push_back(node);
            }
        }
    TakeOut(*ElementList, bars);
    TakeOut(*NodeList, emptied);

    std::vector<Object*> leaving;
    for (TElement* bar : bars) {
        leaving.push_back(bar);
        const std::vector<Object*> parts = bar->Parts();
        leaving.insert(leaving.end(), parts.begin(), parts.end());
    }
    for (TNode* node : emptied) {
        leaving.push_back(node);
        const std::vector<Object*> symbols = node->Symbols();
        leaving.insert(leaving.end(), symbols.begin(), symbols.end());
    }
    Object::detachAll(leaving);
    for (TElement* bar : bars)
        delete bar;
    for (TNode* node : emptied)
        delete node;
}

} // namespace

void TForm1::DelNodeLine(TElement* Element) {
    if (const int k = FindObject(*ElementList, Element); k >= 0)
        DeleteBars({(*ElementList)[k]});
}

// Selected nodes go only with their last bar. Which bars the selection names is settled before
// any goes, by their scene names as FindObject matches them.
void TForm1::deleteSelectedBars() {
    if (!Selection || Selection->isEmpty())
        return;
    QHash<QString, TElement*> barsByName;
    for (TElement* bar : *ElementList)
        if (!barsByName.contains(bar->name()))
            barsByName.insert(bar->name(), bar);
    std::vector<TElement*> picked;
    for (int i = 0; i < Selection->count(); ++i) {
        const Object* object = Selection->hit(i);
        if (!object || object->kind() != korv::scene::Kind::Element)
            continue;
        if (TElement* bar = barsByName.take(object->name()))
            picked.push_back(bar);
    }
    DeleteBars(picked);
    Selection->clear();
}
