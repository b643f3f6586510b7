// New, Open, Save and Save as: the project as its family of nine files.
#include "app/Form1.h"
#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "platform/Command.h"
#include "platform/Error.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "project/ProjectFamily.h"
#include "project/ProjectFiles.h"
#include "project/ProjectNames.h"
#include "scene/Group.h"
#include "scene/Viewer.h"
#include "viewport/Recolour.h"

#include <QToolButton>

namespace {

const QString LoseUnsavedData = "Os dados não gravados serão perdidos.\rDeseja Continuar?";

bool ModelHoldsAnything() {
    return NodeList->Count() > 0 || ElementList->Count() > 0 || MaterialList->Count() > 0 ||
           SectionList->Count() > 0 || CLoadList->Count() > 0 || DLoadList->Count() > 0 ||
           TempList->Count() > 0;
}

void UseNamesOf(TForm1& form, const QString& fileName) {
    const ProjectNames names = ProjectNamesOf(fileName);
    form.ProjectDir = names.dir;
    form.ProjectName = names.name;
}

// The open dialog lists every file of a project; only the combination file opens it.
void RefuseOtherFamilyFile(const QString& fileName) {
    if (const std::optional<QString> combinationFile = CombinationFileOfFamily(fileName))
        throw korv::Error(
            QString("O arquivo %1 é um dos arquivos do projeto %2.\rPara abrir o "
                    "projeto, escolha o arquivo %3.")
                .arg(fileName, ProjectNamesOf(*combinationFile).name, *combinationFile));
}

// A save of the project cut short, by a crash or by a fault that lasted, is finished or undone
// before the project is read or written again, and the user learns which.
void RecoverInterruptedSave(const QString& dir, const QString& name) {
    const korv::BatchRecovery recovery = RecoverProjectFamily(dir + name);
    if (recovery == korv::BatchRecovery::Nothing)
        return;
    korv::showInformation(QString("O projeto %1 foi recuperado de uma gravação interrompida.\r%2")
                              .arg(name, recovery == korv::BatchRecovery::Finished
                                             ? "A gravação foi concluída."
                                             : "A gravação foi desfeita."));
}

// The load cases and the project heading as at start-up.
void ResetTables(TForm1& form) {
    form.loadCases = LoadCases();
    form.projectHeading = ProjectHeading();
}

} // namespace

// The bars and nodes of the new model are numbered on from the highest numbers issued before;
// the report, the analysis type and the View choices stay. No result of the old model stays, to
// be shown as the new one's.
void TForm1::newProject() {
    if (!korv::confirm(LoseUnsavedData))
        return;
    ClearPropertyLists();
    RemoveNodesAndBars();
    DirectGroup->setPosition(0, 0, DirectGroup->position().z());
    GLSceneViewer->setSceneScale(1.0f);
    RescaleModel(*this);
    ProjectDir.clear();
    ProjectName.clear();
    Results = {};
    EditMode();
    ResetTables(*this);
    dxfImportLocked = false;
    importDxfButton->setEnabled(true);
    importDxfItem->setEnabled(true);
}

// An empty model is replaced without a question, whatever the tables hold. The whole project is
// read before anything of the program changes, so that a failure leaves the model, the tables,
// the project's name and the picture as they were.
void TForm1::openProject() {
    if (ModelHoldsAnything() && !korv::confirm(LoseUnsavedData))
        return;
    const std::optional<QString> fileName = korv::askOpenFileName({"Arquivo|*.lib", {}});
    if (!fileName)
        return;
    RefuseOtherFamilyFile(*fileName);
    const ProjectNames names = ProjectNamesOf(*fileName);
    RecoverInterruptedSave(names.dir, names.name);
    const std::unique_ptr<ProjectContents> contents = ReadProjectFamily(names.dir + names.name);
    ProjectDir = names.dir;
    ProjectName = names.name;
    ShowProjectTables(*this, contents->tables);
    InstallProjectModel(*contents);
    zoomAll();
    Results = {};
    EditMode();
}

// "Salvar" writes a named project straight away; "Salvar como", and "Salvar" of an unnamed
// project, ask for the name first. Existing files are replaced without a question.
void TForm1::saveProject(QObject* Sender) {
    const bool direct = Sender != saveAsItem && !ProjectName.isEmpty() && !ProjectDir.isEmpty();
    if (!direct) {
        const std::optional<QString> fileName = korv::askSaveFileName({"Arquivo |*.lib", {}});
        if (!fileName)
            return;
        UseNamesOf(*this, *fileName);
    }
    RecoverInterruptedSave(ProjectDir, ProjectName);
    SaveProjectFamily(ProjectDir + ProjectName, ProjectTablesShown(*this));
}

void TForm1::ConnectProjectCommands() {
    using korv::connectCommand;
    const auto save = [this](QObject* sender) { return [this, sender] { saveProject(sender); }; };
    connectCommand(newItem, &QAction::triggered, this, &TForm1::newProject);
    connectCommand(newButton, &QToolButton::clicked, this, &TForm1::newProject);
    connectCommand(openItem, &QAction::triggered, this, &TForm1::openProject);
    connectCommand(openButton, &QToolButton::clicked, this, &TForm1::openProject);
    connectCommand(saveItem, &QAction::triggered, this, save(saveItem));
    connectCommand(saveAsItem, &QAction::triggered, this, save(saveAsItem));
    connectCommand(saveButton, &QToolButton::clicked, this, save(saveButton));
}
