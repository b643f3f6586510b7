#pragma once

#include <QString>

// The nine files of a project lie side by side, each named by the project's folder and name
// followed by its suffix: the combination file ".lib", the project data file "_cb.lib" and the
// seven model list files below. `base` is always the folder followed by the project name.

// Writes the seven model lists: materials, sections, nodal loads, distributed loads,
// temperature effects, nodes, bars. A failure stops at that file; the ones before are written.
void SaveModelListFiles(const QString& base);

// Replaces the five property lists by their files, each list cleared only once its file opened.
void LoadPropertyListFiles(const QString& base);

// Replaces the nodes, then the bars, which find their end nodes among the nodes just read.
void LoadNodeAndBarFiles(const QString& base);
