// "Processar": model check, save, analysis type, report data part, solver runs, report results
// part, result view.
#include "analysis/CloseDuringRun.h"
#include "analysis/ModelCheck.h"
#include "analysis/ProgressBox.h"
#include "app/AnalysisTypeDialog.h"
#include "app/Form1.h"
#include "app/Forms.h"
#include "model/ModelLists.h"
#include "platform/Command.h"
#include "platform/MessageBoxes.h"
#include "scene/DirectLayer.h"
#include "scene/Group.h"
#include "viewport/Layers.h"

#include <QTextEdit>
#include <QToolButton>

namespace {

void ShowModelLayers(const TForm1& form) {
    for (const auto& [item, layer] : ViewLayers(form))
        layer->setVisible(true);
}

void LayersFromViewItems(const TForm1& form) {
    for (const auto& [item, layer] : ViewLayers(form))
        layer->setVisible(item->isChecked());
}

void ShowProgress(TForm1& form, const QString& text) {
    ShowProgressText(*form.progressText, form, text);
    form.repaint();
}

// The window as it was before the run, still in edit view, after an error that ended it.
void RecoverFromFailedRun(TForm1& form) {
    form.progressText->hide();
    LayersFromViewItems(form);
    form.HideCursor = false;
    form.setEnabled(true);
}

} // namespace

int TForm1::CheckModel() {
    const QString message = ModelCheckMessage(*ElementList);
    if (message.isEmpty())
        return 0;
    ErrorText = message;
    return -1;
}

void TForm1::ExecProcess() {
    if (CheckModel() == -1) {
        korv::showMessage(ErrorText);
        return;
    }
    saveProject(saveItem);
    if (ProjectName.isEmpty())
        return;
    // However the dialog was closed, it left an analysis type.
    Form9->exec();

    HideCursor = true;
    try {
        zoomAll();
        ShowModelLayers(*this);
        setEnabled(false);
        ShowProgress(*this, "Preparando Dados...");
        // The report's data part is written while the first solver works: on a large model it
        // takes about a third of a solver run.
        if (!CreateFile([this] { WordFile(); })) {
            // Each run that failed has said so; with no results there is nothing to view.
            RecoverFromFailedRun(*this);
            return;
        }
        ShowProgress(*this, "Preparando Relatório...");
        WordResult();
        progressText->clear();
        progressText->hide();
        LayersFromViewItems(*this);
        ResultMode();
    } catch (const RunStopped&) {
        RecoverFromFailedRun(*this);
        close();
        return;
    } catch (...) {
        RecoverFromFailedRun(*this);
        throw;
    }
    setEnabled(true);
    HideCursor = false;
}

void TForm1::processModel() {
    ExecProcess();
}

void TForm1::ConnectAnalysisCommands() {
    korv::connectCommand(processButton, &QToolButton::clicked, this, &TForm1::processModel);
}
