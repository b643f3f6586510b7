// New, Open, Save and Save as: the project as its family of nine files.
#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/Form1.h"
#include "app/Forms.h"
#include "app/ProjectDataDialog.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/StringGrid.h"
#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "project/ProjectFamily.h"
#include "project/ProjectNames.h"
#include "scene/Group.h"
#include "scene/Viewer.h"
#include "viewport/Recolour.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

const QString LoseUnsavedData = "Os dados não gravados serão perdidos.\rDeseja Continuar?";

bool ModelHoldsAnything() {
    return NodeList->Count() > 0 || ElementList->Count() > 0 || MaterialList->Count() > 0 ||
           SectionList->Count() > 0 || CLoadList->Count() > 0 || DLoadList->Count() > 0 ||
           TempList->Count() > 0;
}

// Last bar first; each node goes with its last bar.
void DeleteAllBars(TForm1& form) {
    while (ElementList->Count() > 0)
        form.DelNodeLine((*ElementList)[ElementList->Count() - 1]);
}

void UseNamesOf(TForm1& form, const QString& fileName) {
    const ProjectNames names = ProjectNamesOf(fileName);
    form.ProjectDir = names.dir;
    form.ProjectName = names.name;
}

// Both tables, their counts and the project data as at start-up.
void ResetDialogs() {
    Form5->FormCreate();
    Form5->SpinEdit1->setValue(1);
    Form6->FormCreate();
    Form6->StringGrid1->Tag = 0;
    Form8->Edit1->clear();
    Form8->Edit2->clear();
}

} // namespace

// The bars and nodes of the new model are numbered on from the highest numbers issued before;
// the rest of the result store, the report, the analysis type and the View choices stay.
void TForm1::ToolButton1Click() {
    if (!korv::confirm(LoseUnsavedData))
        return;
    ClearPropertyLists();
    DeleteAllBars(*this);
    // Nodes without bars (left by an Open that failed after the nodes) would live on in the
    // new project.
    NodeList->Clear();
    DirectGroup->setPosition(0, 0, DirectGroup->position().z());
    GLSceneViewer->camera().SceneScale = 1.0f;
    RescaleModel(*this);
    GLSceneViewer->update();
    ProjectDir.clear();
    ProjectName.clear();
    CombDispAlong.clear();
    CombEffortAlong.clear();
    EditMode();
    ResetDialogs();
    ToolButton21->Tag = 0;
    ToolButton21->setEnabled(true);
    ImportarDXF1->setEnabled(true);
}

// An empty model is replaced without a question, whatever the tables hold. A failure leaves
// what was read so far, under the chosen name.
void TForm1::Abrir1Click() {
    if (ModelHoldsAnything() && !korv::confirm(LoseUnsavedData))
        return;
    const std::optional<QString> fileName = korv::askOpenFileName({"Arquivo|*.lib", {}});
    if (!fileName)
        return;
    UseNamesOf(*this, *fileName);
    const QString base = ProjectDir + ProjectName;
    ClearPropertyLists();
    ReadProject();
    LoadPropertyListFiles(base);
    DeleteAllBars(*this);
    LoadNodeAndBarFiles(base);
    Zoom_AllExecute();
    CombDispAlong.clear();
    CombEffortAlong.clear();
    IgnoreClick = true;
    EditMode();
}

// "Salvar" writes a named project straight away; "Salvar como", and "Salvar" of an unnamed
// project, ask for the name first. Existing files are replaced without a question.
void TForm1::Slvar1Click(QObject* Sender) {
    const bool direct = Sender != Salvarcomo1 && !ProjectName.isEmpty() && !ProjectDir.isEmpty();
    if (!direct) {
        const std::optional<QString> fileName = korv::askSaveFileName({"Arquivo |*.lib", {}});
        if (!fileName)
            return;
        UseNamesOf(*this, *fileName);
    }
    SaveProject();
    SaveModelListFiles(ProjectDir + ProjectName);
    if (!direct)
        IgnoreClick = true;
}

void TForm1::ConnectProjectCommands() {
    const auto command = [this](auto handler) {
        return [this, handler] { korv::runCommand([this, handler] { (this->*handler)(); }); };
    };
    const auto save = [this](QObject* sender) {
        return [this, sender] { korv::runCommand([this, sender] { Slvar1Click(sender); }); };
    };
    connect(Novo1, &QAction::triggered, this, command(&TForm1::ToolButton1Click));
    connect(ToolButton1, &QToolButton::clicked, this, command(&TForm1::ToolButton1Click));
    connect(Abrir1, &QAction::triggered, this, command(&TForm1::Abrir1Click));
    connect(ToolButton2, &QToolButton::clicked, this, command(&TForm1::Abrir1Click));
    connect(Slvar1, &QAction::triggered, this, save(Slvar1));
    connect(Salvarcomo1, &QAction::triggered, this, save(Salvarcomo1));
    connect(ToolButton3, &QToolButton::clicked, this, save(ToolButton3));
}
