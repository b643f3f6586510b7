#pragma once

#include "platform/Error.h"

#include <QHash>
#include <QtGlobal>

#include <deque>

// Where each node or bar number was last seen in its list: kept by the lookups by number
// (model/Lookups.cpp), which check a position before they trust it. Items only ever join a list at
// its end and leave it anywhere, so a number's position can only have moved down.
struct NumberHints {
    qint64 indexedAdditions = 0; // additions whose items have been looked at
    QHash<qint32, int> positions;
};

// A list that owns its items: clearing it, or destroying it, frees every item. Taking an item
// out with Delete frees nothing; its disposal is left to the caller. A list holds items of its
// own class only.
template <class T> class TSObjectList {
public:
    TSObjectList() = default;
    ~TSObjectList() { Clear(); }
    TSObjectList(const TSObjectList&) = delete;
    TSObjectList& operator=(const TSObjectList&) = delete;

    int Count() const { return int(items.size()); }
    T* Items(int index) const { return items[checked(index)]; }
    T* operator[](int index) const { return Items(index); }
    void Add(T* item) {
        items.push_back(item);
        ++additions;
    }
    void Delete(int index) { items.erase(items.begin() + checked(index)); }
    // Exchanges the items of two lists; each list object stays where it is.
    void Swap(TSObjectList& other) {
        items.swap(other.items);
        forgetPositions();
        other.forgetPositions();
    }
    // Takes out, in one pass, every item for which `leaves` holds; the others keep their order.
    // Frees nothing, as Delete.
    template <class Test> void DeleteIf(Test leaves) { std::erase_if(items, leaves); }

    // Frees front to back; while an item is freed the list already no longer holds it.
    void Clear() {
        const int count = Count();
        for (int i = 0; i < count; ++i) {
            T* item = items.front();
            items.pop_front();
            delete item;
        }
        forgetPositions();
    }

    // Items appended so far (since the list was last cleared or swapped).
    qint64 Additions() const { return additions; }
    NumberHints& Hints() const { return hints; }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    int checked(int index) const {
        if (index < 0 || index >= Count())
            throw korv::Error(QString("List index out of bounds (%1)").arg(index));
        return index;
    }

    // Every item counts as newly added, so that the hints are made afresh.
    void forgetPositions() {
        additions = Count();
        hints = NumberHints();
    }

    std::deque<T*> items;
    qint64 additions = 0;
    mutable NumberHints hints;
};
