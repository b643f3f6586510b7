/*
 * Saves and reads a project as a family of list files beside its base name. Saving queues the
 * tables and each model list into one journaled FileBatch and commits it. Reading fills a fresh
 * ProjectContents without touching the live lists, and InstallProjectModel then swaps those lists
 * in and adopts the read nodes and bars.
 */
#include "project/ProjectFamily.h"

#include "model/Element.h"
#include "model/ListFiles.h"
#include "model/ModelContext.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "platform/Error.h"
#include "platform/FileBatch.h"
#include "platform/FileNamedErrors.h"
#include "project/ProjectNames.h"
#include "scene/TextureCache.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace {

template <class T>
void addListFile(korv::FileBatch& batch, const TSObjectList<T>& list, const QString& fileName) {
    // If the file cannot be made, the batch's error text names it.
    batch.add(fileName, ListFileBytes(list), QString("Cannot create file %1").arg(fileName));
}

// Reads one model list file; whatever stops the reading names the file.
void readListFile(const QString& fileName, const std::function<void(QIODevice&)>& read) {
    // InFile rethrows any korv::Error with the path appended, e.g. "Stream read error", a CR, then
    // "Arquivo: " and the file name.
    korv::InFile(fileName, [&] { ReadListFile(fileName, read); });
}

template <class T> void readRecords(TSObjectList<T>& list, const QString& fileName) {
    readListFile(fileName, [&list](QIODevice& file) { ReadListFromStream(list, file); });
}

// The nodes and bars of the two files, each number once, each bar between nodes of the file.
class NodesAndBars {
public:
    explicit NodesAndBars(ProjectContents& contents) : contents(contents) {}

    void readNodes(const QString& fileName) {
        readListFile(fileName, [this](QIODevice& file) {
            ReadListItems(file, TNode::ClassName, [this](TReader& reader) { readNode(reader); });
        });
    }
    void readBars(const QString& fileName) {
        readListFile(fileName, [this](QIODevice& file) {
            ReadListItems(file, TElement::ClassName, [this](TReader& reader) { readBar(reader); });
        });
    }

private:
    void readNode(TReader& reader) {
        const NodeRecord record = NodeRecord::ReadFrom(reader);
        // A repeated node number is refused before the node is stored, so the hash maps each
        // number to one node.
        if (nodes.contains(record.number))
            throw korv::Error(
                QString("A component named NodeName%1 already exists").arg(record.number));
        contents.nodes.push_back(MakeNode(record));
        // The hash points into contents.nodes; the unique_ptr keeps each node's address fixed
        // while the vector grows.
        nodes.insert(record.number, contents.nodes.back().get());
    }
    void readBar(TReader& reader) {
        const ElementRecord record = ElementRecord::ReadFrom(reader);
        // QHash::value gives nullptr for an unknown number, so a bar whose end node is not among
        // the nodes already read is refused.
        const TNode* start = nodes.value(record.nodeI);
        const TNode* end = nodes.value(record.nodeF);
        if (!start || !end)
            throw korv::Error("List index out of bounds (-1)");
        if (bars.contains(record.number))
            throw korv::Error(
                QString("A component named LineName%1 already exists").arg(record.number));
        bars.insert(record.number);
        contents.bars.push_back(MakeElement(*start, *end, record));
    }

    ProjectContents& contents;
    QHash<qint32, const TNode*> nodes;
    QSet<qint32> bars;
};

// The suffixes of the files other than the combination file; CombinationFileOfFamily strips one to
// find the base.
const QStringList OtherSuffixes = {"_cb", "_m", "_s", "_c", "_d", "_t", "_n", "_e"};

void saveFamily(const QString& base, const ProjectTables& tables) {
    // The journal beside base.lib lets RecoverProjectFamily finish or undo this batch when the
    // commit is cut short.
    korv::FileBatch batch(ProjectJournal(base));
    AddProjectTables(batch, base, tables);
    addListFile(batch, *MaterialList, base + "_m.lib");
    addListFile(batch, *SectionList, base + "_s.lib");
    addListFile(batch, *CLoadList, base + "_c.lib");
    addListFile(batch, *DLoadList, base + "_d.lib");
    addListFile(batch, *TempList, base + "_t.lib");
    addListFile(batch, *NodeList, base + "_n.lib");
    addListFile(batch, *ElementList, base + "_e.lib");
    batch.commit();
}

} // namespace

ProjectContents::ProjectContents() = default;
ProjectContents::~ProjectContents() = default;

QString ProjectJournal(const QString& base) {
    return korv::JournalBeside(base + ".lib");
}

korv::BatchRecovery RecoverProjectFamily(const QString& base) {
    return korv::RecoverFileBatch(ProjectJournal(base));
}

void SaveProjectFamily(const QString& base, const ProjectTables& tables) {
    try {
        saveFamily(base, tables);
    } catch (const korv::UnfinishedBatch& unfinished) {
        throw korv::Error(unfinished.message() +
                          "\rOs arquivos do projeto não puderam ser restaurados. Eles serão "
                          "restaurados na próxima vez que o projeto for aberto.");
    }
}

std::unique_ptr<ProjectContents> ReadProjectFamily(const QString& base) {
    auto contents = std::make_unique<ProjectContents>();
    // Everything is read into this fresh object; an exception frees it with all that was read so
    // far.
    contents->tables = ReadProjectTables(base);
    readRecords(contents->materials, base + "_m.lib");
    readRecords(contents->sections, base + "_s.lib");
    readRecords(contents->nodalLoads, base + "_c.lib");
    readRecords(contents->distributedLoads, base + "_d.lib");
    readRecords(contents->temperatures, base + "_t.lib");
    NodesAndBars model(*contents);
    const korv::scene::TextureFilesCheckedOnce loadPictures;
    // Nodes before bars, since readBar looks up its end nodes among those already read.
    model.readNodes(base + "_n.lib");
    model.readBars(base + "_e.lib");
    return contents;
}

void InstallProjectModel(ProjectContents& contents) {
    MaterialList->Swap(contents.materials);
    SectionList->Swap(contents.sections);
    CLoadList->Swap(contents.nodalLoads);
    DLoadList->Swap(contents.distributedLoads);
    TempList->Swap(contents.temperatures);
    // The old nodes and bars are removed before the new ones are adopted.
    RemoveNodesAndBars();
    ModelContext& context = TheModelContext();
    // The counters only grow: with NodeCounter 50 and read nodes numbered up to 30 it stays 50, so
    // numbering goes on from the higher value.
    for (std::unique_ptr<TNode>& node : contents.nodes)
        context.NodeCounter = std::max(context.NodeCounter, AdoptNode(std::move(node))->RWIndex);
    for (std::unique_ptr<TElement>& bar : contents.bars)
        context.ElementCounter =
            std::max(context.ElementCounter, AdoptElement(std::move(bar))->RWIndex);
    contents.nodes.clear();
    contents.bars.clear();
}

std::optional<QString> CombinationFileOfFamily(const QString& chosenFile) {
    const ProjectNames names = ProjectNamesOf(chosenFile);
    for (const QString& suffix : OtherSuffixes) {
        // A name equal to the suffix has no base before it; e.g. "_m" alone is skipped.
        if (!names.name.endsWith(suffix) || names.name.size() == suffix.size())
            continue;
        // E.g. the name beam_m gives dir + beam.lib, returned only when that file exists.
        const QString combinationFile = names.dir + names.name.chopped(suffix.size()) + ".lib";
        if (QFile::exists(combinationFile))
            return combinationFile;
    }
    return std::nullopt;
}
