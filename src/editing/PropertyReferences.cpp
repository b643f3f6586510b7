/*
 * Keeps the record names held by nodes and bars in step with the scene symbols that show them.
 * LoadSlot pairs a bar's name list with its plane, so Append, Remove and Clear change both
 * together. A plane is shown when a name joins its list and hidden when that list empties.
 * Distributed loads go to a global or a local list, chosen by the record's reference system. A
 * material or section is a single name on the bar and has no symbols.
 */
#include "editing/PropertyReferences.h"

#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"

namespace {

// A bar's name list of a load kind with the plane that shows it.
struct LoadSlot {
    // A reference into the bar, so a slot must not outlive its bar.
    QStringList& names;
    korv::scene::Plane* plane;
};

LoadSlot DistributedSlot(TElement& bar, qint32 cs) {
    // Only system 0 is global; any other value selects the local list.
    if (cs == 0)
        return {bar.RWLGlobal, bar.RWGlobal};
    return {bar.RWLLocal, bar.RWLocal};
}

void Append(LoadSlot slot, const QString& name) {
    // A name already held is not added again, so assigning a record twice leaves one entry.
    if (slot.names.contains(name))
        return;
    slot.names.append(name);
    slot.plane->setVisible(true);
}

void Remove(LoadSlot slot, const QString& name) {
    // A name the list does not hold leaves both the list and its plane unchanged.
    if (!slot.names.removeOne(name))
        return;
    if (slot.names.isEmpty())
        slot.plane->setVisible(false);
}

void Clear(LoadSlot slot) {
    slot.names.clear();
    slot.plane->setVisible(false);
}

} // namespace

bool AppliesToNodes(PropertyPanel panel) {
    return panel == PropertyPanel::NodalLoads;
}

void AssignRecord(PropertyPanel panel, TNode& node, const QString& name) {
    // A non-negative ObjExist result with kind 1 is taken to mean the node already holds the name,
    // so nothing is added.
    if (panel != PropertyPanel::NodalLoads || node.ObjExist(name, 1) >= 0)
        return;
    node.RWFList.append(name);
    node.ShowLoadSymbols(true);
}

void AssignRecord(PropertyPanel panel, TElement& bar, const QString& name) {
    switch (panel) {
    case PropertyPanel::Materials:
        bar.RWMat = name;
        break;
    case PropertyPanel::Sections:
        bar.RWSec = name;
        break;
    case PropertyPanel::DistributedLoads:
        // The system is read from the listed record, so a distributed load must still be in
        // DLoadList to be assigned.
        if (const int k = FindByName(*DLoadList, name); k >= 0)
            Append(DistributedSlot(bar, (*DLoadList)[k]->RWCS), name);
        break;
    case PropertyPanel::Temperatures:
        Append({bar.RWLTemp, bar.RWTemp}, name);
        break;
    case PropertyPanel::NodalLoads:
        break;
    }
}

void ClearRecords(PropertyPanel panel, TNode& node) {
    if (panel != PropertyPanel::NodalLoads)
        return;
    node.RWFList.clear();
    node.ShowLoadSymbols(false);
}

void ClearRecords(PropertyPanel panel, TElement& bar) {
    if (panel == PropertyPanel::DistributedLoads) {
        // Both systems are cleared, because one bar may hold distributed loads in both its global
        // and local lists.
        Clear(DistributedSlot(bar, 0));
        Clear(DistributedSlot(bar, 1));
    } else if (panel == PropertyPanel::Temperatures) {
        Clear({bar.RWLTemp, bar.RWTemp});
    }
}

void RemoveReferences(PropertyPanel panel, const QString& name, qint32 cs) {
    if (panel == PropertyPanel::NodalLoads) {
        // removeOne takes out one entry per node; AssignRecord never adds duplicates, so one is
        // enough.
        for (TNode* node : *NodeList)
            if (node->RWFList.removeOne(name) && node->RWFList.isEmpty())
                node->ShowLoadSymbols(false);
        return;
    }
    for (TElement* bar : *ElementList) {
        switch (panel) {
        case PropertyPanel::Materials:
            if (bar->RWMat == name)
                bar->RWMat.clear();
            break;
        case PropertyPanel::Sections:
            if (bar->RWSec == name)
                bar->RWSec.clear();
            break;
        case PropertyPanel::DistributedLoads:
            // `cs` picks a single list, so the same name in the other system's list stays there.
            Remove(DistributedSlot(*bar, cs), name);
            break;
        case PropertyPanel::Temperatures:
            Remove({bar->RWLTemp, bar->RWTemp}, name);
            break;
        case PropertyPanel::NodalLoads:
            break;
        }
    }
}
