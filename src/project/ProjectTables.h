#pragma once

#include "model/LoadCases.h"
#include "model/ProjectHeading.h"

#include <QString>

namespace korv {
class FileBatch;
}

// What the combination file and the project data file hold: the combinations, the project's
// heading, the number of basic load cases and the name of each basic load case under its key
// ("Carregamento Básico 1" ... "Carregamento Básico 20").
struct ProjectTables {
    LoadCases loadCases;
    ProjectHeading heading;
};

// Reads the combination file, then the project data file, of the project `base` (folder and
// project name). A missing project data file gives the defaults. Throws the errors of the two
// readers, and refuses a number of basic load cases outside 0 to 20, which the program cannot
// have written.
ProjectTables ReadProjectTables(const QString& base);

// Adds the combination file and the project data file of the project `base` to the batch. The
// project data file keeps the sections and keys of the file it replaces that it does not write.
void AddProjectTables(korv::FileBatch& batch, const QString& base, const ProjectTables& tables);
