#pragma once

#include "model/SObjectList.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;
class TReader;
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
// Errors leave at once with their message; items read before stay in the list. A record whose
// values the program cannot work with is refused with DamagedRecord (model/RecordChecks.h). The
// lists are those of the model: NodeList, ElementList, MaterialList, SectionList, CLoadList,
// DLoadList, TempList.

// Writes signature, list begin, the items, list end.
template <class T> void WriteListToStream(const TSObjectList<T>& list, QIODevice& stream);
// Reads signature, list begin, the items up to the list end, list end, appending to the list.
// Nodes and bars go into NodeList and ElementList with their scene objects.
template <class T> void ReadListFromStream(TSObjectList<T>& list, QIODevice& stream);
// Reads signature, list begin, and for each item its class name, which must be `listClass`,
// then lets `readItem` read the item's values; then the list end.
void ReadListItems(QIODevice& stream, const QString& listClass,
                   const std::function<void(TReader&)>& readItem);
// The bytes of the list's file.
template <class T> QByteArray ListFileBytes(const TSObjectList<T>& list);
// Creates (or replaces) the file whole (writeWholeFile), "Cannot create file %s" when it cannot.
template <class T> void SaveListToFile(const TSObjectList<T>& list, const QString& fileName);
// Opens the file for `read` ("Cannot open file %s" when it cannot); a damaged record is reported
// with the file's name.
void ReadListFile(const QString& fileName, const std::function<void(QIODevice&)>& read);
// Opens the file ("Cannot open file %s" leaves the list as it was), clears the list, reads it.
// A damaged record is reported with the file's name.
template <class T> void LoadListFromFile(TSObjectList<T>& list, const QString& fileName);
