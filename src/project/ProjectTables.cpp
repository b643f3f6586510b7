/*
 * Reads and builds the combination file and the project data file of a project. Reading takes the
 * combination file first, then the project data file as an INI file: its model section holds the
 * heading, and its cases section holds the case count and one name per key. Each read runs inside
 * korv::InFile with that file's name. Writing encodes both files and adds each to a FileBatch with
 * its own error message.
 */
#include "project/ProjectTables.h"

#include "platform/Error.h"
#include "platform/FileBatch.h"
#include "platform/FileNamedErrors.h"
#include "platform/IniFile.h"
#include "platform/NumberParse.h"
#include "project/CombinationFile.h"

namespace {

const QString ModelSection = "Dados do Modelo";
const QString CasesSection = "Carregamentos Básicos";

// The project's heading and its basic load cases. A file that is there but cannot be read
// would give the defaults, and the project would open without its load cases.
void readProjectData(const korv::IniFile& data, ProjectTables& tables) {
    if (!data.readable())
        throw korv::Error("Cannot open file " + data.fileName());
    tables.heading.project = data.readString(ModelSection, "Modelo", "");
    tables.heading.person = data.readString(ModelSection, "Responsável", "");
    // A missing Tag reads as "0", so a file with no cases section gives zero cases.
    const int caseCount = korv::strToInt(data.readString(CasesSection, "Tag", "0"));
    // The count is checked before setCaseCount, so a damaged count such as 21 or -1 never reaches
    // the load cases.
    if (caseCount < 0 || caseCount > LoadCases::BasicCases)
        throw korv::Error(QString("O arquivo %1 tem %2 carregamentos básicos; o número de "
                                  "carregamentos básicos vai de 0 a %3.")
                              .arg(data.fileName())
                              .arg(caseCount)
                              .arg(LoadCases::BasicCases));
    tables.loadCases.setCaseCount(caseCount);
    QStringList names;
    // Every key is read, including those beyond the count, so each row keeps its name.
    for (const QString& key : LoadCases::caseKeys())
        names.append(data.readString(CasesSection, key, ""));
    tables.loadCases.setCaseNames(names);
}

} // namespace

ProjectTables ReadProjectTables(const QString& base) {
    ProjectTables tables;
    const QString combinationFile = base + ".lib";
    tables.loadCases.setCombinations(
        korv::InFile(combinationFile, [&] { return CombinationFile::Read(combinationFile); }));
    const QString dataFile = base + "_cb.lib";
    korv::InFile(dataFile, [&] { readProjectData(korv::IniFile(dataFile), tables); });
    return tables;
}

void AddProjectTables(korv::FileBatch& batch, const QString& base, const ProjectTables& tables) {
    const LoadCases& cases = tables.loadCases;
    const QString combinationFile = base + ".lib";
    batch.add(combinationFile, CombinationFile::Bytes(cases.combinations()),
              korv::NamingFile("File access denied", combinationFile));

    korv::IniFile data(base + "_cb.lib");
    data.writeString(ModelSection, "Modelo", tables.heading.project);
    data.writeString(ModelSection, "Responsável", tables.heading.person);
    data.writeString(CasesSection, "Tag", QString::number(cases.caseCount()));
    const QStringList keys = LoadCases::caseKeys();
    // A name is written for every key, not just the first caseCount, so caseNames must hold at
    // least as many names as there are keys.
    for (int row = 0; row < keys.size(); ++row)
        data.writeString(CasesSection, keys[row], cases.caseNames()[row]);
    batch.add(data.fileName(), data.bytes(), QString("Unable to write to %1").arg(data.fileName()));
}
