/*
 * Builds the top tool bar as a panel holding one horizontal row of fixed-size controls. Each local
 * helper creates one control, sizes it to the 30-pixel row and appends it to the bar's layout, so
 * the layout must be installed before any helper is called. Every control is created at start-up,
 * and then the result-view controls and the DXF button are hidden, which leaves the edit-view set
 * visible. Finally the bar's height is set to the button size plus 6 and it is aligned to the top.
 */
#include "app/Form1.h"

#include "app/ToolIcons.h"
#include "app/controls/AlignLayout.h"
#include "app/controls/Panel.h"
#include "app/controls/SpinEdit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

using ToolIcons::Picture;

namespace {

// This is the common height unit: buttons are 30 by 30, and separators and caption boxes are 30
// high.
constexpr int ButtonSize = 30;

// bar must already have a layout, because layout() returns null when none is installed. A 24-pixel
// icon leaves 3 pixels on each side inside the 30-pixel button.
TToolButton* Button(QWidget* bar, const QString& hint, const QIcon& icon) {
    auto* button = new TToolButton(bar);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setIconSize({24, 24});
    button->setFixedSize(ButtonSize, ButtonSize);
    button->setAutoRaise(true);
    bar->layout()->addWidget(button);
    return button;
}

QFrame* Separator(QWidget* bar) {
    auto* separator = new QFrame(bar);
    separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    separator->setFixedSize(8, ButtonSize);
    bar->layout()->addWidget(separator);
    return separator;
}

// The box has a fixed width and left-aligned text, so a child can be placed to the right of the
// caption by absolute geometry.
TPanel* CaptionBox(QWidget* bar, const QString& caption, int width) {
    auto* panel = new TPanel(bar, caption, Qt::AlignLeft);
    panel->setFrameStyle(QFrame::NoFrame);
    panel->setFixedSize(width, ButtonSize);
    bar->layout()->addWidget(panel);
    return panel;
}

// The field is read-only and starts at 5, so only code can change the grid spacing it shows.
QLineEdit* SpacingField(QWidget* bar) {
    auto* field = new QLineEdit("5", bar);
    field->setFixedSize(55, 24);
    field->setReadOnly(true);
    bar->layout()->addWidget(field);
    return field;
}

} // namespace

void TForm1::CreateToolBar() {
    toolBar = new TPanel(ClientArea);
    // Constructing the layout with toolBar as its parent installs it on toolBar, which every
    // helper below relies on.
    auto* row = new QHBoxLayout(toolBar);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(1);

    newButton = Button(toolBar, "Novo", ToolIcons::Icon(Picture::New));
    openButton = Button(toolBar, "Abrir", ToolIcons::Icon(Picture::Open));
    saveButton = Button(toolBar, "Salvar", ToolIcons::Icon(Picture::Save));
    printSetupButton = Button(toolBar, "Print Setup", ToolIcons::Icon(Picture::PrintSetup));
    printSetupButton->setEnabled(false);
    Separator(toolBar);
    importDxfButton = Button(toolBar, QString(), ToolIcons::Icon(Picture::ImportDxf));
    processButton = Button(toolBar, "Processar", ToolIcons::Icon(Picture::Process));

    // This separator and the next are kept in members so they can be hidden along with the result
    // controls.
    editStructureSeparator = Separator(toolBar);
    editStructureButton =
        Button(toolBar, "Editar Estrutura", ToolIcons::Icon(Picture::EditStructure));
    reportButton = Button(toolBar, "Relatório de Processamento", ToolIcons::Icon(Picture::Report));
    kindSeparator = Separator(toolBar);

    // With an exclusive group, at most one result kind is pressed at a time; none is pressed at
    // the start.
    KindButtons = new QButtonGroup(this);
    KindButtons->setExclusive(true);
    const struct {
        TToolButton** button;
        const char* hint;
        const char* glyph;
    } kinds[] = {
        {&displacementXButton, "Deslocamento X", "Dx"},
        {&displacementYButton, "Deslocamento Y", "Dy"},
        {&rotationButton, "Rotação", "Rz"},
        {&normalForceButton, "Força Normal", "N"},
        {&shearForceButton, "Força Cortante", "V"},
        {&bendingMomentButton, "Momento Fletor", "M"},
    };
    // Each entry writes its new button through the member pointer, so the table order decides both
    // the on-screen order and which member receives which button.
    for (const auto& kind : kinds) {
        TToolButton* button = Button(toolBar, kind.hint, ToolIcons::Glyph(kind.glyph));
        button->setCheckable(true);
        KindButtons->addButton(button);
        *kind.button = button;
    }

    combinationBox = CaptionBox(toolBar, "  Combinação:", 150);
    combinationSelector = new TSpinEdit(combinationBox, 1, 20, 1);
    // This is an absolute position inside combinationBox: x 95 clears the caption, 95 + 50 = 145
    // stays inside the 150-wide box, and y 3 centres the 24-pixel height in 30.
    combinationSelector->setGeometry(95, 3, 50, 24);
    scaleBox = CaptionBox(toolBar, " Fator de Escala:", 140);
    // The slider goes straight into row rather than through a helper. A range of 0 to 100 with
    // ticks every 50 gives marks at 0, 50 and 100, and it starts at 10.
    scaleSlider = new TTrackBar(Qt::Horizontal, toolBar);
    scaleSlider->setRange(0, 100);
    scaleSlider->setValue(10);
    scaleSlider->setTickInterval(50);
    scaleSlider->setTickPosition(QSlider::TicksBelow);
    // Zero steps mean arrow keys and clicks on the groove move it by nothing, so only dragging
    // changes the value.
    scaleSlider->setSingleStep(0);
    scaleSlider->setPageStep(0);
    scaleSlider->setFixedSize(150, ButtonSize);
    row->addWidget(scaleSlider);

    Separator(toolBar);
    CaptionBox(toolBar, "Grid X", 42);
    GridXX = SpacingField(toolBar);
    CaptionBox(toolBar, "Grid Y", 42);
    GridYY = SpacingField(toolBar);
    // This is a plain text button rather than a helper button, so its width follows its text.
    dxfExportButton = new QPushButton("gerar dxf", toolBar);
    row->addWidget(dxfExportButton);
    Separator(toolBar);
    exitButton = Button(toolBar, "Sair", ToolIcons::Icon(Picture::Exit));
    // The trailing stretch keeps all the controls packed to the left.
    row->addStretch(1);

    // Result view shows these; the frame starts in edit view.
    for (QWidget* resultControl : std::initializer_list<QWidget*>{
             editStructureSeparator, editStructureButton, reportButton, kindSeparator,
             displacementXButton, displacementYButton, rotationButton, normalForceButton,
             shearForceButton, bendingMomentButton, combinationBox, scaleBox, scaleSlider})
        resultControl->hide();
    // This button is hidden as well, although it is not in the result list above.
    dxfExportButton->hide();

    // The extra 6 covers the row's 2-pixel top and bottom margins plus 2 more, giving a height of
    // 36.
    SetHeight(toolBar, ButtonSize + 6);
    SetAlign(toolBar, TAlign::alTop);
}
