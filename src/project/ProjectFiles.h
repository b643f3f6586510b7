#pragma once

#include "project/ProjectTables.h"

// The keys of the basic load cases, column 0 of the basic load case table.
QStringList CaseKeysShown();
// The combination table, the project data fields and the basic load case table as they stand.
ProjectTables ProjectTablesShown();
// Puts what the two files held into the tables and fields; the combination count control follows
// the number of combinations.
void ShowProjectTables(const ProjectTables& tables);
