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

constexpr int ButtonSize = 30;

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

TPanel* CaptionBox(QWidget* bar, const QString& caption, int width) {
    auto* panel = new TPanel(bar, caption, Qt::AlignLeft);
    panel->setFrameStyle(QFrame::NoFrame);
    panel->setFixedSize(width, ButtonSize);
    bar->layout()->addWidget(panel);
    return panel;
}

QLineEdit* SpacingField(QWidget* bar) {
    auto* field = new QLineEdit("5", bar);
    field->setFixedSize(55, 24);
    field->setReadOnly(true);
    bar->layout()->addWidget(field);
    return field;
}

} // namespace

void TForm1::CreateToolBar() {
    ToolBar1 = new TPanel(ClientArea);
    auto* row = new QHBoxLayout(ToolBar1);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(1);

    ToolButton1 = Button(ToolBar1, "Novo", ToolIcons::Icon(Picture::New));
    ToolButton2 = Button(ToolBar1, "Abrir", ToolIcons::Icon(Picture::Open));
    ToolButton3 = Button(ToolBar1, "Salvar", ToolIcons::Icon(Picture::Save));
    ToolButton4 = Button(ToolBar1, "Print Setup", ToolIcons::Icon(Picture::PrintSetup));
    ToolButton4->setEnabled(false);
    Separator(ToolBar1);
    ToolButton21 = Button(ToolBar1, QString(), ToolIcons::Icon(Picture::ImportDxf));
    ToolButton9 = Button(ToolBar1, "Processar", ToolIcons::Icon(Picture::Process));

    ToolButton8 = Separator(ToolBar1);
    ToolButton17 = Button(ToolBar1, "Editar Estrutura", ToolIcons::Icon(Picture::EditStructure));
    ToolButton20 = Button(ToolBar1, "Relatório de Processamento", ToolIcons::Icon(Picture::Report));
    ToolButton18 = Separator(ToolBar1);

    KindButtons = new QButtonGroup(this);
    KindButtons->setExclusive(true);
    const struct {
        TToolButton** button;
        const char* hint;
        const char* glyph;
    } kinds[] = {
        {&ToolButton11, "Deslocamento X", "Dx"}, {&ToolButton16, "Deslocamento Y", "Dy"},
        {&ToolButton19, "Rotação", "Rz"},        {&ToolButton12, "Força Normal", "N"},
        {&ToolButton13, "Força Cortante", "V"},  {&ToolButton14, "Momento Fletor", "M"},
    };
    for (const auto& kind : kinds) {
        TToolButton* button = Button(ToolBar1, kind.hint, ToolIcons::Glyph(kind.glyph));
        button->setCheckable(true);
        KindButtons->addButton(button);
        *kind.button = button;
    }

    Panel1 = CaptionBox(ToolBar1, "  Combinação:", 150);
    SpinEdit1 = new TSpinEdit(Panel1, 1, 20, 1);
    SpinEdit1->setGeometry(95, 3, 50, 24);
    Panel5 = CaptionBox(ToolBar1, " Fator de Escala:", 140);
    TrackBar1 = new TTrackBar(Qt::Horizontal, ToolBar1);
    TrackBar1->setRange(0, 100);
    TrackBar1->setValue(10);
    TrackBar1->setTickInterval(50);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setSingleStep(0);
    TrackBar1->setPageStep(0);
    TrackBar1->setFixedSize(150, ButtonSize);
    row->addWidget(TrackBar1);

    Separator(ToolBar1);
    CaptionBox(ToolBar1, "Grid X", 42);
    GridXX = SpacingField(ToolBar1);
    CaptionBox(ToolBar1, "Grid Y", 42);
    GridYY = SpacingField(ToolBar1);
    Button1 = new QPushButton("gerar dxf", ToolBar1);
    row->addWidget(Button1);
    Separator(ToolBar1);
    ToolButton5 = Button(ToolBar1, "Sair", ToolIcons::Icon(Picture::Exit));
    row->addStretch(1);

    // Result view shows these; the frame starts in edit view.
    for (QWidget* resultControl : std::initializer_list<QWidget*>{
             ToolButton8, ToolButton17, ToolButton20, ToolButton18, ToolButton11, ToolButton16,
             ToolButton19, ToolButton12, ToolButton13, ToolButton14, Panel1, Panel5, TrackBar1})
        resultControl->hide();
    Button1->hide();

    SetHeight(ToolBar1, ButtonSize + 6);
    SetAlign(ToolBar1, TAlign::alTop);
}
