/*
 * Copies the load cases and project heading between the main window and the project tables.
 */
#include "project/ProjectFiles.h"

#include "app/Form1.h"

ProjectTables ProjectTablesShown(const TForm1& form) {
    return {form.loadCases, form.projectHeading};
}

void ShowProjectTables(TForm1& form, const ProjectTables& tables) {
    form.loadCases = tables.loadCases;
    form.projectHeading = tables.heading;
}
