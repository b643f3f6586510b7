// The frame of the main window that the commands of the other folders fill: menus, tool bar,
// tool panels, viewport, status bar and scene groups, with their start states.
#include "AppFixture.h"

#include "app/controls/Panel.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/StatusBar.h"
#include "scene/DirectLayer.h"
#include "scene/Group.h"
#include "scene/Lines.h"
#include "scene/Viewer.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>

namespace {

using FrameTest = AppFixture;

QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions.append(action->isSeparator() ? "-" : action->text());
    return captions;
}

TEST_F(FrameTest, MenusHoldTheirItemsInOrder) {
    QStringList bar;
    for (const QAction* action : Form1->menuBar()->actions())
        if (action->isVisible())
            bar.append(action->text());
    EXPECT_EQ(bar, (QStringList{"Arquivo", "Opções", "Visualizar", "Menus", "Relatório", "Sobre"}));
    EXPECT_EQ(Captions(Form1->Arquivo1), (QStringList{"Novo", "Abrir", "-", "Salvar", "Salvar como",
                                                      "-", "Importar DXF", "-", "Fechar", "Sair"}));
    EXPECT_FALSE(Form1->Fechar1->isEnabled());
    EXPECT_EQ(Captions(Form1->Janela1),
              (QStringList{"Fundo Branco", "Fundo Preto", "Fundo Formulário"}));
    EXPECT_EQ(Captions(Form1->ExportarTela1),
              (QStringList{"Área de Transferência", "Formato BMP"}));
    EXPECT_EQ(Captions(Form1->Menus1),
              (QStringList{"Geometria", "Propriedades dos Materiais", "Propriedades das Seções",
                           "Vinculação", "Carregamento Concentrado", "Carregamento Distribuído",
                           "Efeito de Temperatura", "Rótulas"}));
    EXPECT_EQ(Captions(Form1->NLG1), (QStringList{"Imperfeições Aleatórias", "Passos de Carga",
                                                  "Divisão da Carga", "Resultados Nodais"}));
}

TEST_F(FrameTest, CheckItemsStartTicked) {
    const QList<TMenuItem*> ticked = {
        Form1->v0,     Form1->v1,     Form1->v2,     Form1->v3,     Form1->v4,     Form1->v5,
        Form1->v6,     Form1->v7,     Form1->v8,     Form1->v9,     Form1->v10,    Form1->v11,
        Form1->Menu11, Form1->Menu21, Form1->Menu31, Form1->Menu41, Form1->Menu51, Form1->Menu61,
        Form1->Menu71, Form1->Menu81, Form1->CBD,    Form1->CBR,    Form1->CBE,    Form1->CCBD,
        Form1->CCBR,   Form1->CCBE,   Form1->PB1};
    for (const TMenuItem* item : ticked) {
        EXPECT_TRUE(item->isCheckable()) << item->text().toStdString();
        EXPECT_TRUE(item->isChecked()) << item->text().toStdString();
    }
    // Each item of "Menus" hides and shows its own panel.
    Form1->Menu41->trigger();
    EXPECT_TRUE(Form1->pi4->isHidden());
    Form1->Menu41->trigger();
    EXPECT_FALSE(Form1->pi4->isHidden());

    // One background at a time.
    Form1->FundoPreto1->trigger();
    EXPECT_TRUE(Form1->FundoPreto1->isChecked());
    EXPECT_FALSE(Form1->PB1->isChecked());

    // The analysis-type item is hidden, and so is the menu of the imperfections.
    EXPECT_FALSE(Form1->NLG->isVisible());
    EXPECT_FALSE(Form1->NLG1->menuAction()->isVisible());
}

TEST_F(FrameTest, ToolBarShowsTheEditViewControls) {
    const struct {
        QWidget* control;
        QString hint;
        bool shown;
    } controls[] = {
        {Form1->ToolButton1, "Novo", true},
        {Form1->ToolButton2, "Abrir", true},
        {Form1->ToolButton3, "Salvar", true},
        {Form1->ToolButton4, "Print Setup", true},
        {Form1->ToolButton21, "", true},
        {Form1->ToolButton9, "Processar", true},
        {Form1->ToolButton5, "Sair", true},
        {Form1->ToolButton17, "Editar Estrutura", false},
        {Form1->ToolButton20, "Relatório de Processamento", false},
        {Form1->ToolButton11, "Deslocamento X", false},
        {Form1->ToolButton16, "Deslocamento Y", false},
        {Form1->ToolButton19, "Rotação", false},
        {Form1->ToolButton12, "Força Normal", false},
        {Form1->ToolButton13, "Força Cortante", false},
        {Form1->ToolButton14, "Momento Fletor", false},
    };
    ShowMainWindow();
    for (const auto& c : controls) {
        EXPECT_EQ(c.control->toolTip(), c.hint);
        EXPECT_EQ(c.control->isVisible(), c.shown) << c.hint.toStdString();
    }
    EXPECT_FALSE(Form1->ToolButton4->isEnabled());
    EXPECT_FALSE(Form1->dxfImportLocked);
    EXPECT_EQ(Form1->displayKind, DisplayKind::DisplacementX);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Form1->ToolButton8, Form1->ToolButton18, Form1->Panel1,
                                         Form1->Panel5, Form1->TrackBar1, Form1->Button1})
        EXPECT_FALSE(hidden->isVisible());

    EXPECT_EQ(Form1->Panel1->Caption(), "  Combinação:");
    EXPECT_EQ(Form1->Panel5->Caption(), " Fator de Escala:");
    EXPECT_EQ(Form1->SpinEdit1->value(), 1);
    EXPECT_EQ(Form1->SpinEdit1->maximum(), 20);
    EXPECT_EQ(Form1->TrackBar1->value(), 10);
    EXPECT_EQ(Form1->TrackBar1->maximum(), 100);
    EXPECT_EQ(Form1->TrackBar1->tickInterval(), 50);
    EXPECT_EQ(Form1->Button1->text(), "gerar dxf");

    for (QLineEdit* spacing : {Form1->GridXX, Form1->GridYY}) {
        EXPECT_TRUE(spacing->isVisible());
        EXPECT_EQ(spacing->text(), "5");
        EXPECT_TRUE(spacing->isReadOnly());
        EXPECT_EQ(spacing->width(), 55);
    }
}

TEST_F(FrameTest, ToolPanelsStackUnderTheirTitles) {
    ShowMainWindow();
    EXPECT_EQ(Form1->pbg->width(), 150);
    EXPECT_EQ(Form1->pbg->geometry().left(), 0);
    EXPECT_EQ(Form1->MenuBodies.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const TPanel* title = Form1->MenuTitles[i];
        EXPECT_EQ(title->Caption(), TForm1::ToolPanelCaptions[i]);
        EXPECT_EQ(title->parentWidget(), Form1->MenuBodies[i]);
        EXPECT_EQ(title->geometry(), QRect(0, 0, 150, 18));
        EXPECT_EQ(Form1->MenuSeparators[i]->isVisible(), i != 0) << "none under the open panel";
        if (i != 0) {
            EXPECT_EQ(Form1->MenuSeparators[i]->geometry(), QRect(0, 18, 150, 1));
        }
    }
    // "Geometria" open and filling the column above the seven collapsed panels, which lie at
    // the bottom in their order.
    const int columnHeight = Form1->pbg->height();
    EXPECT_EQ(Form1->pi1->geometry(), QRect(0, 0, 150, columnHeight - 7 * 20));
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(Form1->MenuBodies[i]->geometry(), QRect(0, columnHeight - (8 - i) * 20, 150, 20));

    // The five property panels take the property editor as they open; the others leave it.
    const bool hosts[] = {false, true, true, false, true, true, true, false};
    for (int i = 0; i < 8; ++i) {
        Form1->pit1Click(Form1->MenuTitles[i]);
        EXPECT_EQ(Form1->MBase->parentWidget() == Form1->MenuBodies[i], hosts[i]) << i;
    }
}

TEST_F(FrameTest, ViewportFillsItsPanelAboveTheStatusBar) {
    ShowMainWindow();
    EXPECT_EQ(Form1->GLSceneViewer->parentWidget(), Form1->PView);
    EXPECT_EQ(Form1->GLSceneViewer->geometry(), Form1->PView->contentsRect());
    EXPECT_EQ(Form1->PDraw->geometry().left(), Form1->pbg->geometry().right() + 1);
    EXPECT_EQ(Form1->PDraw->geometry().right(), Form1->ClientArea->width() - 1);
    EXPECT_EQ(Form1->StatusBar->parentWidget(), Form1->PDraw);
    EXPECT_EQ(Form1->StatusBar->geometry().bottom(), Form1->PDraw->height() - 1);
    EXPECT_EQ(Form1->PView->geometry().bottom() + 1, Form1->StatusBar->geometry().top());
    Form1->StatusBar->SetPanel(0, " X = 1.00000000 | Y = 2.00000000");
    EXPECT_EQ(Form1->StatusBar->Panel(0), " X = 1.00000000 | Y = 2.00000000");
    EXPECT_EQ(Form1->StatusBar->Panel(1), "");
    EXPECT_FALSE(Form1->MSG->isVisible());
    EXPECT_FALSE(Form1->Legenda->isVisible());
    EXPECT_EQ(Form1->VarName->text(), "Legenda");
}

TEST_F(FrameTest, SceneGroupsStartAsTheViewShowsThem) {
    const QList<korv::scene::Object*> groups = {Form1->Nodes,
                                                Form1->Elements,
                                                Form1->NNumber,
                                                Form1->ENumber,
                                                Form1->Axes,
                                                Form1->XYGrid,
                                                Form1->Rotula,
                                                Form1->Vinculacao,
                                                Form1->NLoad,
                                                Form1->DLoad,
                                                Form1->MemberOrientation,
                                                Form1->FinalPosition,
                                                Form1->Diagram,
                                                Form1->ColorDiagram,
                                                Form1->LineBase};
    for (korv::scene::Object* group : groups)
        EXPECT_EQ(group->parent(), Form1->DirectGroup);
    EXPECT_EQ(Form1->DirectGroup->parent(), Form1->DummyBase);
    EXPECT_EQ(Form1->ZRect->parent(), Form1->DummyBase);
    EXPECT_FALSE(Form1->XYGrid->visible());
    EXPECT_FALSE(Form1->Diagram->visible());
    EXPECT_FALSE(Form1->ZRect->visible());
    EXPECT_TRUE(Form1->Axes->visible());
    EXPECT_EQ(Form1->ZRect->vertexCount(), 5);
    EXPECT_EQ(Form1->ZRect->stipple(), 0xCCCC);
    EXPECT_EQ(Form1->LineBase->vertexCount(), 2);
    EXPECT_EQ(Form1->LineBase->color(), Form1->ElementColor);
}

} // namespace
