/*
 * Writes the model's object lists as a signature followed by one list of class-name and values
 * pairs, and reads them back. Reading goes through ReadListItems, which resolves each stored class
 * name in the registry, requires the list's own class, and hands the reader to readItem. readItem
 * either appends a fresh instance or lets nodes and bars insert themselves. The file helpers wrap
 * these streams and turn DamagedRecord into an error naming the file. The templates are
 * instantiated explicitly at the end for each list type.
 */
#include "model/ListFiles.h"

#include "model/ClassRegistry.h"
#include "model/Element.h"
#include "model/Node.h"
#include "model/PropertyRecords.h"
#include "model/RecordChecks.h"
#include "platform/Error.h"
#include "platform/ValueStream.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <memory>

namespace {

// A record is read into a blank instance that joins the list only once all its values are in.
template <class T> void readItem(TReader& reader, TSObjectList<T>& list) {
    // If ReadFrom throws, the unique_ptr frees the half-filled instance.
    auto record = std::make_unique<T>();
    record->ReadFrom(reader);
    list.Add(record.release());
}

// Nodes and bars create themselves in their lists and in the scene.
void readItem(TReader& reader, TSObjectList<TNode>&) {
    // These non-template overloads beat the template for node and bar lists. The list argument
    // goes unused because the item adds itself to NodeList or ElementList.
    TNode::ReadFrom(reader);
}
void readItem(TReader& reader, TSObjectList<TElement>&) {
    TElement::ReadFrom(reader);
}

} // namespace

template <class T> void WriteListToStream(const TSObjectList<T>& list, QIODevice& stream) {
    TWriter writer(stream);
    writer.WriteSignature();
    writer.WriteListBegin();
    const int count = list.Count();
    for (int i = 0; i < count; ++i) {
        // Each item's values are preceded by its class name, which ReadListItems reads first.
        writer.WriteString(T::ClassName);
        list[i]->WriteTo(writer);
    }
    writer.WriteListEnd();
    writer.FlushBuffer();
}

template <class T> void ReadListFromStream(TSObjectList<T>& list, QIODevice& stream) {
    ReadListItems(stream, T::ClassName, [&list](TReader& reader) { readItem(reader, list); });
}

void ReadListItems(QIODevice& stream, const QString& listClass,
                   const std::function<void(TReader&)>& readItem) {
    TReader reader(stream);
    reader.ReadSignature();
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        // An unknown class name makes nothing: the next value is taken as the next class name.
        const QString className = FindClass(reader.ReadString());
        if (className.isEmpty())
            continue;
        if (className != listClass)
            throw korv::Error(
                QString("Class %1 found where %2 was expected").arg(className, listClass));
        readItem(reader);
    }
    reader.ReadListEnd();
}

template <class T> QByteArray ListFileBytes(const TSObjectList<T>& list) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteListToStream(list, buffer);
    return buffer.data();
}

template <class T> void SaveListToFile(const TSObjectList<T>& list, const QString& fileName) {
    // The whole byte image is built in memory before writeWholeFile is called, so nothing is
    // written when serialising throws.
    korv::writeWholeFile(fileName, ListFileBytes(list),
                         QString("Cannot create file %1").arg(fileName));
}

void ReadListFile(const QString& fileName, const std::function<void(QIODevice&)>& read) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw korv::Error(QString("Cannot open file %1").arg(fileName));
    // Only DamagedRecord is translated; korv::Error, for example from a wrong class, passes
    // through unchanged.
    try {
        read(file);
    } catch (const DamagedRecord& damage) {
        throw korv::Error(damage.messageFor(fileName));
    }
}

template <class T> void LoadListFromFile(TSObjectList<T>& list, const QString& fileName) {
    ReadListFile(fileName, [&list](QIODevice& file) {
        // A read that stops midway leaves only the items read so far, because the old contents are
        // already gone.
        list.Clear();
        ReadListFromStream(list, file);
    });
}

// These explicit instantiations let the template bodies stay in this file.
#define KORV_LIST_FILES(T)                                                                         \
    template void WriteListToStream(const TSObjectList<T>&, QIODevice&);                           \
    template void ReadListFromStream(TSObjectList<T>&, QIODevice&);                                \
    template QByteArray ListFileBytes(const TSObjectList<T>&);                                     \
    template void SaveListToFile(const TSObjectList<T>&, const QString&);                          \
    template void LoadListFromFile(TSObjectList<T>&, const QString&);
KORV_LIST_FILES(TNode)
KORV_LIST_FILES(TElement)
KORV_LIST_FILES(TMaterial)
KORV_LIST_FILES(TSection)
KORV_LIST_FILES(TCLoad)
KORV_LIST_FILES(TLLoad)
KORV_LIST_FILES(TTemp)
