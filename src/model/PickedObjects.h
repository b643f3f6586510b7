#pragma once

#include "model/Lookups.h"
#include "model/SObjectList.h"
#include "scene/Group.h"
#include "scene/PickList.h"

// Hands each picked object of `group` to `apply` as the list's item; other picked objects, and
// objects deleted since they were picked, are passed over.
template <class Item, class Apply>
void ForEachPicked(const korv::scene::PickList& selection, const korv::scene::Group* group,
                   const TSObjectList<Item>& list, Apply apply) {
    for (int i = 0; i < selection.count(); ++i) {
        const korv::scene::Object* hit = selection.hit(i);
        if (!hit || hit->parent() != group)
            continue;
        if (const int k = FindObject(list, hit); k >= 0)
            apply(*list[k]);
    }
}
