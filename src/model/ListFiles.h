#pragma once

#include "model/SObjectList.h"

#include <QString>

class QIODevice;
class TNode;
class TElement;
class TMaterial;
class TSection;
class TCLoad;
class TLLoad;
class TTemp;

// A model list file: the signature "TPF0", then one list holding, for every item in list order,
// its class name and its values. A list file holds items of its list's class only: any other
// registered class stops the reading with "Class <name> found where <list class> was expected".
// Errors leave at once with their message; items read before stay in the list. The lists are
// those of the model: NodeList, ElementList, MaterialList, SectionList, CLoadList, DLoadList,
// TempList.

// Writes signature, list begin, the items, list end.
template <class T> void WriteListToStream(const TSObjectList<T>& list, QIODevice& stream);
// Reads signature, list begin, the items up to the list end, list end, appending to the list.
// Nodes and bars go into NodeList and ElementList with their scene objects.
template <class T> void ReadListFromStream(TSObjectList<T>& list, QIODevice& stream);
// Creates (or replaces) the file, "Cannot create file %s" when it cannot.
template <class T> void SaveListToFile(const TSObjectList<T>& list, const QString& fileName);
// Opens the file ("Cannot open file %s" leaves the list as it was), clears the list, reads it.
template <class T> void LoadListFromFile(TSObjectList<T>& list, const QString& fileName);
