#pragma once

#include <QString>

// Where a project lies and what it is called, taken from the name of any of its files: the
// folder with its closing "/", and the file name cut before its first "." (so that
// "ponte.final.lib" and "ponte" both name the project "ponte").
struct ProjectNames {
    QString dir;
    QString name;
};

ProjectNames ProjectNamesOf(const QString& fileName);
