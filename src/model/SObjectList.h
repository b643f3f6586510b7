#pragma once

#include "platform/Error.h"

#include <deque>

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
    void Add(T* item) { items.push_back(item); }
    void Delete(int index) { items.erase(items.begin() + checked(index)); }

    // Frees front to back; while an item is freed the list already no longer holds it.
    void Clear() {
        const int count = Count();
        for (int i = 0; i < count; ++i) {
            T* item = items.front();
            items.pop_front();
            delete item;
        }
    }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    int checked(int index) const {
        if (index < 0 || index >= Count())
            throw korv::Error(QString("List index out of bounds (%1)").arg(index));
        return index;
    }

    std::deque<T*> items;
};
