#pragma once

#include "project/ProjectTables.h"

class TForm1;

// The window's load cases and project heading as they stand.
ProjectTables ProjectTablesShown(const TForm1& form);
// Puts what the two files held into the window's load cases and project heading.
void ShowProjectTables(TForm1& form, const ProjectTables& tables);
