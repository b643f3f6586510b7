#pragma once

#include <QString>

#include <vector>

namespace fuzz {

// A key of the project data file, with a value of the kind the program writes there.
struct ProjectEntry {
    QString section;
    QString key;
    QString value;
};

// The keys of the project data file: the model's name and author, the basic load case count
// ("Tag") and the names of the first `caseCount` basic load cases (the file holds 20).
inline std::vector<ProjectEntry> projectEntries(int caseCount = 20) {
    const QString model = "Dados do Modelo";
    const QString cases = "Carregamentos Básicos";
    std::vector<ProjectEntry> entries = {{model, "Modelo", "Pórtico de ensaio"},
                                         {model, "Responsável", "Eng. Ana Souza"},
                                         {cases, "Tag", "3"}};
    for (int row = 1; row <= caseCount; ++row)
        entries.push_back({cases, QString("Carregamento Básico %1").arg(row),
                           QString("Caso %1 — ação variável").arg(row)});
    return entries;
}

} // namespace fuzz
