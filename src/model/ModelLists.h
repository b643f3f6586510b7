#pragma once

#include "model/PropertyRecords.h"
#include "model/SObjectList.h"

class TNode;
class TElement;

// The seven model lists. They exist from CreateModelLists on for the rest of the run and are
// never replaced.
extern TSObjectList<TNode>* NodeList;
extern TSObjectList<TElement>* ElementList;
extern TSObjectList<TMaterial>* MaterialList;
extern TSObjectList<TSection>* SectionList;
extern TSObjectList<TCLoad>* CLoadList;
extern TSObjectList<TLLoad>* DLoadList;
extern TSObjectList<TTemp>* TempList;

// Creates the lists, empty, in the order above; later calls change nothing.
void CreateModelLists();

// Frees every record of the five property lists.
void ClearPropertyLists();
// Frees every bar, then every node (each takes its symbols out of the scene), then every record.
void ClearModelLists();
// Frees every bar, then every node, last first: what deleting every bar, last first, does when
// each node goes with its last bar, and what New and Open do to the model.
void RemoveNodesAndBars();

// Position of the first record whose name equals the name exactly, or -1.
template <class T> int FindByName(const TSObjectList<T>& list, const QString& name) {
    for (int i = 0; i < list.Count(); ++i)
        if (list[i]->RWName == name)
            return i;
    return -1;
}
