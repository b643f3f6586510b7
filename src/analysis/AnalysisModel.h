#pragma once

#include "model/ModelLists.h"

class TNode;
class TElement;

// The model lists an analysis run reads. The program hands over its own lists; tests make theirs.
struct AnalysisModel {
    const TSObjectList<TNode>& Nodes;
    const TSObjectList<TElement>& Elements;
    const TSObjectList<TMaterial>& Materials;
    const TSObjectList<TSection>& Sections;
    const TSObjectList<TCLoad>& CLoads;
    const TSObjectList<TLLoad>& DLoads;
    const TSObjectList<TTemp>& Temps;
};

// The program's seven model lists.
AnalysisModel CurrentAnalysisModel();
