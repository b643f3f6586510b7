#include "project/ProjectTables.h"

#include "platform/Error.h"
#include "platform/FileBatch.h"
#include "platform/IniFile.h"
#include "platform/NumberParse.h"

namespace {

const QString ModelSection = "Dados do Modelo";
const QString CasesSection = "Carregamentos Básicos";

} // namespace

ProjectTables ReadProjectTables(const QString& base, const QStringList& caseKeys) {
    ProjectTables tables;
    tables.combinations = CombinationFile::Read(base + ".lib");
    const korv::IniFile data(base + "_cb.lib");
    tables.model = data.readString(ModelSection, "Modelo", "");
    tables.author = data.readString(ModelSection, "Responsável", "");
    tables.caseCount = korv::strToInt(data.readString(CasesSection, "Tag", "0"));
    if (tables.caseCount < 0 || tables.caseCount > MaxBasicLoadCases)
        throw korv::Error(QString("O arquivo %1 tem %2 carregamentos básicos; o número de "
                                  "carregamentos básicos vai de 0 a %3.")
                              .arg(data.fileName())
                              .arg(tables.caseCount)
                              .arg(MaxBasicLoadCases));
    tables.caseKeys = caseKeys;
    for (const QString& key : caseKeys)
        tables.caseNames.append(data.readString(CasesSection, key, ""));
    return tables;
}

void AddProjectTables(korv::FileBatch& batch, const QString& base, const ProjectTables& tables) {
    batch.add(base + ".lib", CombinationFile::Bytes(tables.combinations), "File access denied");

    korv::IniFile data(base + "_cb.lib");
    data.writeString(ModelSection, "Modelo", tables.model);
    data.writeString(ModelSection, "Responsável", tables.author);
    data.writeString(CasesSection, "Tag", QString::number(tables.caseCount));
    for (int row = 0; row < tables.caseKeys.size(); ++row)
        data.writeString(CasesSection, tables.caseKeys[row], tables.caseNames.value(row));
    batch.add(data.fileName(), data.bytes(), QString("Unable to write to %1").arg(data.fileName()));
}
