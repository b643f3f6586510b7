#pragma once

#include "project/CombinationFile.h"

#include <QString>
#include <QStringList>

namespace korv {
class FileBatch;
}

// What the combination file and the project data file hold: the combination table, the two
// project data fields, the number of basic load cases and the name of each basic load case under
// its key ("Carregamento Básico 1" ... "Carregamento Básico 20").
struct ProjectTables {
    CombinationFile::Combinations combinations;
    QString model;  // "Modelo"
    QString author; // "Responsável"
    int caseCount = 0;
    QStringList caseKeys;
    QStringList caseNames; // one for each key
};

// The table of basic load cases has 20 rows; a count beyond them cannot come from the program.
constexpr int MaxBasicLoadCases = 20;

// Reads the combination file, then the project data file, of the project `base` (folder and
// project name); the names are read under `caseKeys`. A missing project data file gives the
// defaults. Throws the errors of the two readers, and refuses a number of basic load cases outside
// 0 to 20.
ProjectTables ReadProjectTables(const QString& base, const QStringList& caseKeys);

// Adds the combination file and the project data file of the project `base` to the batch. The
// project data file keeps the sections and keys of the file it replaces that it does not write.
void AddProjectTables(korv::FileBatch& batch, const QString& base, const ProjectTables& tables);
