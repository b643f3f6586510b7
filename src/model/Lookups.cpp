#include "model/Lookups.h"

#include "model/Element.h"
#include "model/Node.h"

#include <algorithm>
#include <cmath>

namespace {

// Numbers are unique in their list, so the position where a number was last seen answers, once
// checked. The items added since the last lookup are the newest at the end of the list, or gone.
template <class T> int findNumber(const TSObjectList<T>& list, qint32 number) {
    NumberHints& hints = list.Hints();
    const int count = list.Count();
    const qint64 added = std::min<qint64>(list.Additions() - hints.indexedAdditions, count);
    for (int i = count - int(added); i < count; ++i)
        hints.positions.insert(list[i]->RWIndex, i);
    hints.indexedAdditions = list.Additions();

    const auto hint = hints.positions.find(number);
    if (hint == hints.positions.end())
        return -1;
    // Deletions before the item moved it down by as many places as they took.
    for (int i = std::min(hint.value(), count - 1); i >= 0; --i)
        if (list[i]->RWIndex == number)
            return hint.value() = i;
    hints.positions.erase(hint);
    return -1;
}

template <class T> int findName(const TSObjectList<T>& list, const korv::scene::Object* object) {
    using korv::scene::Kind;
    if (!object || (object->kind() != Kind::Node && object->kind() != Kind::Element))
        return -1;
    for (int i = 0; i < list.Count(); ++i)
        if (list[i]->name() == object->name())
            return i;
    return -1;
}

} // namespace

int FindByNumber(const TSObjectList<TNode>& nodes, qint32 number) {
    return findNumber(nodes, number);
}

int FindByNumber(const TSObjectList<TElement>& bars, qint32 number) {
    return findNumber(bars, number);
}

int FindObject(const TSObjectList<TNode>& nodes, const korv::scene::Object* object) {
    return findName(nodes, object);
}

int FindObject(const TSObjectList<TElement>& bars, const korv::scene::Object* object) {
    return findName(bars, object);
}

int FindNodeAt(const TSObjectList<TNode>& nodes, const QVector3D& point) {
    for (int i = 0; i < nodes.Count(); ++i)
        if (std::abs(double(nodes[i]->x()) - double(point.x())) < 1e-8 &&
            std::abs(double(nodes[i]->y()) - double(point.y())) < 1e-8)
            return i;
    return -1;
}

int FindElementByNodes(const TSObjectList<TElement>& bars, const TNode& a, const TNode& b) {
    for (int i = 0; i < bars.Count(); ++i) {
        const TElement* bar = bars[i];
        if ((bar->RWNodeI == a.RWIndex && bar->RWNodeF == b.RWIndex) ||
            (bar->RWNodeI == b.RWIndex && bar->RWNodeF == a.RWIndex))
            return i;
    }
    return -1;
}
