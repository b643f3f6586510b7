// The two views of the main window. Edit view is where the model is drawn and edited; result
// view shows the results of the last processing run with the result controls of the tool bar and
// the legend, and keeps the model, the load tables and the runs out of reach.
#include "app/Form1.h"

#include "app/controls/AlignLayout.h"
#include "app/controls/Panel.h"
#include "scene/Group.h"

#include <QLayout>
#include <QSlider>
#include <QTimer>
#include <array>

namespace {

// The result controls of the tool bar, in the order both views switch them.
std::array<QWidget*, 12> ResultControls(const TForm1& form) {
    return {form.displacementXButton, form.normalForceButton, form.shearForceButton,
            form.bendingMomentButton, form.combinationBox,    form.scaleBox,
            form.editStructureButton, form.kindSeparator,     form.editStructureSeparator,
            form.displacementYButton, form.rotationButton,    form.reportButton};
}

} // namespace

void TForm1::ResultMode() {
    modes.view = View::Results;
    scaleSlider->show();
    processButton->setEnabled(false);
    importDxfButton->setEnabled(false);
    for (QWidget* control : ResultControls(*this))
        control->show();
    panelColumn->setEnabled(false);
    combinationTableItem->setEnabled(false);
    basicLoadCaseTableItem->setEnabled(false);
    // The processing command keeps the window disabled until the view is entered, and a click on
    // a button of a disabled window does nothing: the first drawing is made directly.
    redrawResultDiagrams(DisplayKind::DisplacementX);
    showFinalPosition();
    showForceDiagram();
    showColourDiagram();
    openToolPanel(geometryTitle);
    if (legend->parentWidget() != panelColumn)
        legend->setParent(panelColumn);
    legend->show();
    SetAlign(legend, TAlign::alClient);
    panelColumn->layout()->activate();
}

void TForm1::EditMode() {
    modes.view = View::Edit;
    scaleSlider->hide();
    processButton->setEnabled(true);
    importDxfButton->setEnabled(!dxfImportLocked);
    for (QWidget* control : ResultControls(*this))
        control->hide();
    panelColumn->setEnabled(true);
    combinationTableItem->setEnabled(true);
    basicLoadCaseTableItem->setEnabled(true);
    for (korv::scene::Group* group : {FinalPosition, Diagram, ColorDiagram})
        group->setVisible(false);
    legend->hide();
}

void TForm1::backToEditView() {
    EditMode();
}

// The View items show or hide their result group in both views, as their check mark says.
void TForm1::showFinalPosition() {
    FinalPosition->setVisible(showFinalPositionItem->isChecked());
}

void TForm1::showForceDiagram() {
    Diagram->setVisible(showForceDiagramItem->isChecked());
}

void TForm1::showColourDiagram() {
    ColorDiagram->setVisible(showColourDiagramItem->isChecked());
}
