#pragma once

#include "model/PropertyRecords.h"
#include "model/SObjectList.h"
#include "platform/FileBatch.h"
#include "project/ProjectTables.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TNode;
class TElement;

// The nine files of a project lie side by side, each named by the project's folder and name
// followed by its suffix: the combination file ".lib", the project data file "_cb.lib" and the
// seven model list files "_m.lib", "_s.lib", "_c.lib", "_d.lib", "_t.lib", "_n.lib", "_e.lib".
// `base` is always the folder followed by the project name.

// Writes the nine files: the two of the tables, then materials, sections, nodal loads,
// distributed loads, temperature effects, nodes and bars. All or nothing: a file that cannot be
// written leaves every file of the project as it was, and the error names it. A save cut short
// by a crash or a lasting fault leaves the project's journal for RecoverProjectFamily.
void SaveProjectFamily(const QString& base, const ProjectTables& tables);

// The journal a save of the project keeps beside its files: the combination file's name followed
// by ".gravacao".
QString ProjectJournal(const QString& base);

// Finishes or undoes a save of the project that was cut short, and removes what it left. Called
// before every Open and Save of the project, so that neither ever meets a mix of two saves.
korv::BatchRecovery RecoverProjectFamily(const QString& base);

// Everything the nine files hold, read apart from the program's model: the records in lists of
// their own, the nodes and bars built for the current zoom but in no list and no scene group.
struct ProjectContents {
    ProjectContents();
    ~ProjectContents();

    ProjectTables tables;
    TSObjectList<TMaterial> materials;
    TSObjectList<TSection> sections;
    TSObjectList<TCLoad> nodalLoads;
    TSObjectList<TLLoad> distributedLoads;
    TSObjectList<TTemp> temperatures;
    std::vector<std::unique_ptr<TNode>> nodes;
    std::vector<std::unique_ptr<TElement>> bars;
};

// Reads the nine files in the order of their dependencies: the tables, the five property lists,
// the nodes, then the bars, which find their end nodes among the nodes read. Changes nothing of
// the program; the first error ends the reading with its message.
std::unique_ptr<ProjectContents> ReadProjectFamily(const QString& base);

// Puts the model read in place of the current one: the five property lists take the records
// read, every bar and node goes (last first) and the nodes and bars read take their places; the
// counters rise to the highest numbers read. The old records go with `contents`.
void InstallProjectModel(ProjectContents& contents);

// When the file chosen is one of the other eight files of a project whose combination file lies
// beside it, that combination file.
std::optional<QString> CombinationFileOfFamily(const QString& chosenFile);
