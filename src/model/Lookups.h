#pragma once

#include "model/SObjectList.h"

#include <QVector3D>
#include <QtGlobal>

class TNode;
class TElement;
namespace korv::scene {
class Object;
}

// Lookups over the node and bar lists. Each scans from position 0 and returns the position of the
// first match, or -1.

// The node or bar whose number (RWIndex) is the given one; numbers are unique in their list and
// set before an item joins it. Answered through the list's hints (NumberHints) in constant time,
// but after deletions, which cost a short walk down to where the item now stands.
int FindByNumber(const TSObjectList<TNode>& nodes, qint32 number);
int FindByNumber(const TSObjectList<TElement>& bars, qint32 number);

// The item whose scene name is that of a picked object, when the object is a node or a bar.
int FindObject(const TSObjectList<TNode>& nodes, const korv::scene::Object* object);
int FindObject(const TSObjectList<TElement>& bars, const korv::scene::Object* object);

// The first node whose X and Y each lie closer than 1e-8 to the point's; Z is ignored and a NaN
// matches nothing.
int FindNodeAt(const TSObjectList<TNode>& nodes, const QVector3D& point);

// The first bar joining the two nodes, in either direction.
int FindElementByNodes(const TSObjectList<TElement>& bars, const TNode& a, const TNode& b);
