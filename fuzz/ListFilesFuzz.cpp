// The seven model list files. The first byte of an input picks the kind; the rest is the file,
// or for bars the node file and the bar file, since bars find their end nodes among the nodes.
// A list that reads is written, read back and written again: what the program writes of a list
// must read back to the same bytes.
#include "FuzzInput.h"
#include "ModelScene.h"

#include "model/Element.h"
#include "model/ListFiles.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "platform/Error.h"

#include <QBuffer>
#include <QGuiApplication>

#include <functional>

namespace {

// Reading and writing one of the program's lists.
struct ListAccess {
    std::function<bool(const QByteArray&)> read; // false when the reader refuses the bytes
    std::function<QByteArray()> write;
};

template <class T> ListAccess accessTo(TSObjectList<T>* list) {
    return {[list](const QByteArray& bytes) {
                QBuffer buffer;
                buffer.setData(bytes);
                buffer.open(QIODevice::ReadOnly);
                try {
                    ReadListFromStream(*list, buffer);
                    return true;
                } catch (const korv::Error&) {
                    return false;
                }
            },
            [list] {
                QBuffer buffer;
                buffer.open(QIODevice::WriteOnly);
                WriteListToStream(*list, buffer);
                return buffer.data();
            }};
}

// The lists of each kind, in the order their files are read.
std::vector<ListAccess> listsOfKind(std::uint8_t kind) {
    switch (kind % 7) {
    case 0:
        return {accessTo(MaterialList)};
    case 1:
        return {accessTo(SectionList)};
    case 2:
        return {accessTo(CLoadList)};
    case 3:
        return {accessTo(DLoadList)};
    case 4:
        return {accessTo(TempList)};
    case 5:
        return {accessTo(NodeList)};
    default:
        return {accessTo(NodeList), accessTo(ElementList)};
    }
}

bool readAll(const std::vector<ListAccess>& lists, const std::vector<QByteArray>& files) {
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (!lists[i].read(files[i]))
            return false;
    return true;
}

std::vector<QByteArray> writeAll(const std::vector<ListAccess>& lists) {
    std::vector<QByteArray> files;
    for (const ListAccess& list : lists)
        files.push_back(list.write());
    return files;
}

} // namespace

// Nodes and bars make scene objects, which need the application object.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "list_files_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static ModelScene model;
    const std::vector<ListAccess> lists = listsOfKind(data[0]);
    if (readAll(lists, fuzz::splitFiles(data + 1, size - 1, int(lists.size())))) {
        const std::vector<QByteArray> written = writeAll(lists);
        model.clear();
        if (!readAll(lists, written))
            fuzz::fail("a list the program wrote does not read back");
        if (writeAll(lists) != written)
            fuzz::fail("a list read back is written with other bytes");
    }
    model.clear();
    return 0;
}
