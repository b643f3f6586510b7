#pragma once

#include "model/SObjectList.h"
#include "scene/Group.h"
#include "scene/PickList.h"

// Hands each picked object of `group` to `apply` as the list's item; other picked objects, and
// objects deleted since they were picked, are passed over. The list holds the group's children at
// their positions, so the item is found by the object's position, not by a search of the list for
// its name: a selection of thousands stays quick.
template <class Item, class Apply>
void ForEachPicked(const korv::scene::PickList& selection, const korv::scene::Group* group,
                   const TSObjectList<Item>& list, Apply apply) {
    for (int i = 0; i < selection.count(); ++i) {
        const korv::scene::Object* hit = selection.hit(i);
        if (!hit || hit->parent() != group)
            continue;
        if (const int k = hit->index();
            k >= 0 && k < list.Count() && list[k]->name() == hit->name())
            apply(*list[k]);
    }
}
