#pragma once

#include <QString>

// The heading of a project: free texts, possibly empty, that the project data file stores and
// the processing report prints.
struct ProjectHeading {
    QString project; // "Projeto:", stored under "Modelo"
    QString person;  // "Responsável:", the person in charge
};
