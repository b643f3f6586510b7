// A drawn segment becomes model objects: a node at each end (an existing one where the end lies
// on it) and the bar between them, unless a bar already joins the two.
#include "app/Form1.h"

#include "model/Element.h"
#include "model/Lookups.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "scene/Lines.h"

#include <QToolButton>

namespace {

// Numbers are taken by counting up first; they are never given twice.
int CreateNode(TForm1& form, const QVector3D& point) {
    AddNode(point, ++form.NodeCounter);
    return NodeList->Count() - 1;
}

void CreateBar(TForm1& form, int start, int end) {
    TNode* startNode = (*NodeList)[start];
    TNode* endNode = (*NodeList)[end];
    const TElement* bar = AddElement(*startNode, *endNode, ++form.ElementCounter);
    startNode->RWConec.append(bar->name());
    endNode->RWConec.append(bar->name());
}

// Creates what the segment needs; nothing for a segment of zero length or one whose ends are
// already joined by a bar.
void AddSegment(TForm1& form, const QVector3D& p0, const QVector3D& p1) {
    if (p0.x() == p1.x() && p0.y() == p1.y())
        return;
    // Both ends are looked up before either node is made.
    int i0 = FindNodeAt(*NodeList, p0);
    int i1 = FindNodeAt(*NodeList, p1);
    if (i0 >= 0 && i1 >= 0 &&
        FindElementByNodes(*ElementList, *(*NodeList)[i0], *(*NodeList)[i1]) != -1)
        return;
    if (i0 < 0)
        i0 = CreateNode(form, p0);
    if (i1 < 0)
        i1 = CreateNode(form, p1);
    CreateBar(form, i0, i1);
}

} // namespace

void TForm1::NodeLine(qint32 Mode) {
    if (Mode == 2)
        SavedLineEnd = LineBase->vertex(1);
    AddSegment(*this, LineBase->vertex(0), LineBase->vertex(1));
    if (Mode != 1 && modes.intersecting)
        Intersec();
}
