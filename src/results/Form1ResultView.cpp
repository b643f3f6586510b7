// The two views of the main window. Edit view is where the model is drawn and edited; result
// view shows the results of the last processing run with the result controls of the tool bar and
// the legend, and keeps the model, the load tables and the runs out of reach.
#include "app/Form1.h"

#include "app/controls/AlignLayout.h"
#include "app/controls/Panel.h"
#include "scene/Group.h"
#include "scene/Viewer.h"

#include <QLayout>
#include <QSlider>
#include <QTimer>
#include <array>

namespace {

// The result controls of the tool bar, in the order both views switch them.
std::array<QWidget*, 12> ResultControls(const TForm1& form) {
    return {form.ToolButton11, form.ToolButton12, form.ToolButton13, form.ToolButton14,
            form.Panel1,       form.Panel5,       form.ToolButton17, form.ToolButton18,
            form.ToolButton8,  form.ToolButton16, form.ToolButton19, form.ToolButton20};
}

} // namespace

void TForm1::ResultMode() {
    modes.view = View::Results;
    TrackBar1->show();
    ToolButton9->setEnabled(false);
    ToolButton21->setEnabled(false);
    for (QWidget* control : ResultControls(*this))
        control->show();
    pbg->setEnabled(false);
    CombinaesdeCarregamentos1->setEnabled(false);
    CarregamentosBsicos1->setEnabled(false);
    // The processing command keeps the window disabled until the view is entered, and a click on
    // a button of a disabled window does nothing: the first drawing is made directly.
    ToolButton11Click(DisplayKind::DisplacementX);
    v9Click();
    v10Click();
    v11Click();
    pit1Click(pit1);
    if (Legenda->parentWidget() != pbg)
        Legenda->setParent(pbg);
    Legenda->show();
    SetAlign(Legenda, TAlign::alClient);
    pbg->layout()->activate();
    GLCadencer1->start();
}

void TForm1::EditMode() {
    modes.view = View::Edit;
    TrackBar1->hide();
    ToolButton9->setEnabled(true);
    ToolButton21->setEnabled(!dxfImportLocked);
    for (QWidget* control : ResultControls(*this))
        control->hide();
    pbg->setEnabled(true);
    CombinaesdeCarregamentos1->setEnabled(true);
    CarregamentosBsicos1->setEnabled(true);
    for (korv::scene::Group* group : {FinalPosition, Diagram, ColorDiagram})
        group->setVisible(false);
    Legenda->hide();
    GLSceneViewer->update();
}

void TForm1::ToolButton17Click() {
    EditMode();
}

// The View items show or hide their result group in both views, as their check mark says.
void TForm1::v9Click() {
    FinalPosition->setVisible(v9->isChecked());
    GLSceneViewer->update();
}

void TForm1::v10Click() {
    Diagram->setVisible(v10->isChecked());
    GLSceneViewer->update();
}

void TForm1::v11Click() {
    ColorDiagram->setVisible(v11->isChecked());
    GLSceneViewer->update();
}
