#pragma once

#include "editing/PropertyPanels.h"

#include <QString>

class TElement;
class TNode;

// What nodes and bars hold of the property records (by name) and the load symbols that show it.

// Nodal loads go to nodes; every other property goes to bars.
bool AppliesToNodes(PropertyPanel panel);

// Writes a record's name into a node or bar. A material or section replaces the bar's; a load or
// temperature effect joins the end of its list unless the list holds it already, and its symbols
// are shown. A distributed load goes to the list of its reference system, found in DLoadList; a
// name that list does not hold is not written.
void AssignRecord(PropertyPanel panel, TNode& node, const QString& name);
void AssignRecord(PropertyPanel panel, TElement& bar, const QString& name);

// Empties the node's or bar's lists of the panel's kind (both systems of distributed loads) and
// hides their symbols. Materials and sections are not cleared this way.
void ClearRecords(PropertyPanel panel, TNode& node);
void ClearRecords(PropertyPanel panel, TElement& bar);

// Takes a record's name out of every node and bar; a list left empty hides its symbols. `cs` is
// the reference system of a distributed load, which tells the list that holds it.
void RemoveReferences(PropertyPanel panel, const QString& name, qint32 cs);
