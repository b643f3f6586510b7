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

// Turns a menu into one comparable list, with "-" standing for each separator, so a whole menu is
// checked against a single QStringList.
QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions.append(action->isSeparator() ? "-" : action->text());
    return captions;
}

TEST_F(FrameTest, MenusHoldTheirItemsInOrder) {
    QStringList bar;
    // Only visible menu bar entries are kept, so a hidden menu such as the non-linear one does not
    // show up among the six captions.
    for (const QAction* action : Form1->menuBar()->actions())
        if (action->isVisible())
            bar.append(action->text());
    EXPECT_EQ(bar, (QStringList{"Arquivo", "Opções", "Visualizar", "Menus", "Relatório", "Sobre"}));
    EXPECT_EQ(Captions(Form1->fileMenu), (QStringList{"Novo", "Abrir", "-", "Salvar", "Salvar como",
                                                      "-", "Importar DXF", "-", "Fechar", "Sair"}));
    // Fechar is listed in the file menu but starts disabled.
    EXPECT_FALSE(Form1->closeItem->isEnabled());
    EXPECT_EQ(Captions(Form1->backgroundMenu),
              (QStringList{"Fundo Branco", "Fundo Preto", "Fundo Formulário"}));
    EXPECT_EQ(Captions(Form1->exportScreenMenu),
              (QStringList{"Área de Transferência", "Formato BMP"}));
    EXPECT_EQ(Captions(Form1->panelsMenu),
              (QStringList{"Geometria", "Propriedades dos Materiais", "Propriedades das Seções",
                           "Vinculação", "Carregamento Concentrado", "Carregamento Distribuído",
                           "Efeito de Temperatura", "Rótulas"}));
    // The non-linear menu's items are checked even though the menu itself is hidden at start.
    EXPECT_EQ(Captions(Form1->nonLinearMenu),
              (QStringList{"Imperfeições Aleatórias", "Passos de Carga", "Divisão da Carga",
                           "Resultados Nodais"}));
}

TEST_F(FrameTest, CheckItemsStartTicked) {
    // Every item here must be both checkable and ticked before anything is clicked.
    const QList<TMenuItem*> ticked = {Form1->showNodesItem,
                                      Form1->showBarsItem,
                                      Form1->showNodeNumbersItem,
                                      Form1->showBarNumbersItem,
                                      Form1->showSupportsItem,
                                      Form1->showHingesItem,
                                      Form1->showNodalLoadsItem,
                                      Form1->showDistributedLoadsItem,
                                      Form1->showBarOrientationItem,
                                      Form1->showFinalPositionItem,
                                      Form1->showForceDiagramItem,
                                      Form1->showColourDiagramItem,
                                      Form1->geometryPanelItem,
                                      Form1->materialsPanelItem,
                                      Form1->sectionsPanelItem,
                                      Form1->supportsPanelItem,
                                      Form1->nodalLoadsPanelItem,
                                      Form1->distributedLoadsPanelItem,
                                      Form1->temperaturePanelItem,
                                      Form1->hingesPanelItem,
                                      Form1->basicDisplacementsItem,
                                      Form1->basicReactionsItem,
                                      Form1->basicBarForcesItem,
                                      Form1->combinationDisplacementsItem,
                                      Form1->combinationReactionsItem,
                                      Form1->combinationBarForcesItem,
                                      Form1->whiteBackgroundItem};
    for (const TMenuItem* item : ticked) {
        // The item's text goes into the failure message so a failing item can be told apart in the
        // loop.
        EXPECT_TRUE(item->isCheckable()) << item->text().toStdString();
        EXPECT_TRUE(item->isChecked()) << item->text().toStdString();
    }
    // Each item of "Menus" hides and shows its own panel.
    Form1->supportsPanelItem->trigger();
    // The first trigger unticks the item and hides its panel, and the second brings it back,
    // leaving the start state for the checks that follow.
    EXPECT_TRUE(Form1->supportsPanel->isHidden());
    Form1->supportsPanelItem->trigger();
    EXPECT_FALSE(Form1->supportsPanel->isHidden());

    // One background at a time.
    Form1->blackBackgroundItem->trigger();
    // Ticking black must untick white, so the background items behave as a group of which one is
    // ticked.
    EXPECT_TRUE(Form1->blackBackgroundItem->isChecked());
    EXPECT_FALSE(Form1->whiteBackgroundItem->isChecked());

    // The analysis-type item is hidden, and so is the menu of the imperfections.
    EXPECT_FALSE(Form1->nonLinearItem->isVisible());
    EXPECT_FALSE(Form1->nonLinearMenu->menuAction()->isVisible());
}

TEST_F(FrameTest, ToolBarShowsTheEditViewControls) {
    // Each row gives a control, the tooltip it must carry and whether it is visible once the main
    // window is up. The edit-structure, report and result buttons start hidden.
    const struct {
        QWidget* control;
        QString hint;
        bool shown;
    } controls[] = {
        {Form1->newButton, "Novo", true},
        {Form1->openButton, "Abrir", true},
        {Form1->saveButton, "Salvar", true},
        {Form1->printSetupButton, "Print Setup", true},
        {Form1->importDxfButton, "", true},
        {Form1->processButton, "Processar", true},
        {Form1->exitButton, "Sair", true},
        {Form1->editStructureButton, "Editar Estrutura", false},
        {Form1->reportButton, "Relatório de Processamento", false},
        {Form1->displacementXButton, "Deslocamento X", false},
        {Form1->displacementYButton, "Deslocamento Y", false},
        {Form1->rotationButton, "Rotação", false},
        {Form1->normalForceButton, "Força Normal", false},
        {Form1->shearForceButton, "Força Cortante", false},
        {Form1->bendingMomentButton, "Momento Fletor", false},
    };
    // The window is shown first because Qt reports isVisible() as false for any widget whose
    // window is not shown.
    ShowMainWindow();
    for (const auto& c : controls) {
        EXPECT_EQ(c.control->toolTip(), c.hint);
        EXPECT_EQ(c.control->isVisible(), c.shown) << c.hint.toStdString();
    }
    // Print Setup is visible but disabled.
    EXPECT_FALSE(Form1->printSetupButton->isEnabled());
    EXPECT_FALSE(Form1->dxfImportLocked);
    // The display kind starts at X displacement although its button is hidden.
    EXPECT_EQ(Form1->displayKind, DisplayKind::DisplacementX);
    // These stay hidden even with the window shown.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             Form1->editStructureSeparator, Form1->kindSeparator, Form1->combinationBox,
             Form1->scaleBox, Form1->scaleSlider, Form1->dxfExportButton})
        EXPECT_FALSE(hidden->isVisible());

    // The captions are compared exactly, leading spaces included.
    EXPECT_EQ(Form1->combinationBox->Caption(), "  Combinação:");
    EXPECT_EQ(Form1->scaleBox->Caption(), " Fator de Escala:");
    EXPECT_EQ(Form1->combinationSelector->value(), 1);
    EXPECT_EQ(Form1->combinationSelector->maximum(), 20);
    EXPECT_EQ(Form1->scaleSlider->value(), 10);
    EXPECT_EQ(Form1->scaleSlider->maximum(), 100);
    EXPECT_EQ(Form1->scaleSlider->tickInterval(), 50);
    EXPECT_EQ(Form1->dxfExportButton->text(), "gerar dxf");

    // Both grid spacing fields start at 5, read-only and 55 pixels wide.
    for (QLineEdit* spacing : {Form1->GridXX, Form1->GridYY}) {
        EXPECT_TRUE(spacing->isVisible());
        EXPECT_EQ(spacing->text(), "5");
        EXPECT_TRUE(spacing->isReadOnly());
        EXPECT_EQ(spacing->width(), 55);
    }
}

TEST_F(FrameTest, ToolPanelsStackUnderTheirTitles) {
    ShowMainWindow();
    // The tool panel column is 150 pixels wide and sits at the left edge.
    EXPECT_EQ(Form1->panelColumn->width(), 150);
    EXPECT_EQ(Form1->panelColumn->geometry().left(), 0);
    EXPECT_EQ(Form1->MenuBodies.size(), 8);
    // For each of the eight panels the title is a child of its body and fills its top 18 pixels.
    // The separator lies just under it at y 18, one pixel high, and is hidden only for panel 0.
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
    const int columnHeight = Form1->panelColumn->height();
    // With a column height of 600, the open panel takes 600 - 7 * 20 = 460 pixels, leaving 20
    // pixels for each collapsed panel below it.
    EXPECT_EQ(Form1->geometryPanel->geometry(), QRect(0, 0, 150, columnHeight - 7 * 20));
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(Form1->MenuBodies[i]->geometry(), QRect(0, columnHeight - (8 - i) * 20, 150, 20));

    // The five property panels take the property editor as they open; the others leave it.
    const bool hosts[] = {false, true, true, false, true, true, true, false};
    for (int i = 0; i < 8; ++i) {
        // The panels are opened in turn from 0 to 7, so each check follows the open before it.
        Form1->openToolPanel(Form1->MenuTitles[i]);
        EXPECT_EQ(Form1->propertyEditor->parentWidget() == Form1->MenuBodies[i], hosts[i]) << i;
    }
}

TEST_F(FrameTest, ViewportFillsItsPanelAboveTheStatusBar) {
    ShowMainWindow();
    EXPECT_EQ(Form1->GLSceneViewer->parentWidget(), Form1->viewerPanel);
    EXPECT_EQ(Form1->GLSceneViewer->geometry(), Form1->viewerPanel->contentsRect());
    // QRect::right() is inclusive, so the viewport begins one pixel after the column's last pixel,
    // with no gap or overlap.
    EXPECT_EQ(Form1->viewportPanel->geometry().left(), Form1->panelColumn->geometry().right() + 1);
    // The viewport reaches the last pixel of the client area, width() - 1 for the same inclusive
    // reason.
    EXPECT_EQ(Form1->viewportPanel->geometry().right(), Form1->ClientArea->width() - 1);
    EXPECT_EQ(Form1->StatusBar->parentWidget(), Form1->viewportPanel);
    // The status bar lies inside the viewport panel and ends on its bottom pixel row.
    EXPECT_EQ(Form1->StatusBar->geometry().bottom(), Form1->viewportPanel->height() - 1);
    // The viewer panel ends on the row just above the status bar.
    EXPECT_EQ(Form1->viewerPanel->geometry().bottom() + 1, Form1->StatusBar->geometry().top());
    // SetPanel writes to panel 0 alone, so panel 1 keeps its empty text.
    Form1->StatusBar->SetPanel(0, " X = 1.00000000 | Y = 2.00000000");
    EXPECT_EQ(Form1->StatusBar->Panel(0), " X = 1.00000000 | Y = 2.00000000");
    EXPECT_EQ(Form1->StatusBar->Panel(1), "");
    // The progress text and the legend start hidden, while the legend's caption is already set.
    EXPECT_FALSE(Form1->progressText->isVisible());
    EXPECT_FALSE(Form1->legend->isVisible());
    EXPECT_EQ(Form1->legendCaption->text(), "Legenda");
}

TEST_F(FrameTest, SceneGroupsStartAsTheViewShowsThem) {
    // Every one of these scene groups hangs directly under DirectGroup.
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
    // DirectGroup and ZRect are siblings under DummyBase.
    EXPECT_EQ(Form1->DirectGroup->parent(), Form1->DummyBase);
    EXPECT_EQ(Form1->ZRect->parent(), Form1->DummyBase);
    // The grid, the diagram and ZRect start hidden, while the axes are shown.
    EXPECT_FALSE(Form1->XYGrid->visible());
    EXPECT_FALSE(Form1->Diagram->visible());
    EXPECT_FALSE(Form1->ZRect->visible());
    EXPECT_TRUE(Form1->Axes->visible());
    EXPECT_EQ(Form1->ZRect->vertexCount(), 5);
    EXPECT_EQ(Form1->ZRect->stipple(), 0xCCCC);
    // LineBase holds two vertices and is drawn in the element colour.
    EXPECT_EQ(Form1->LineBase->vertexCount(), 2);
    EXPECT_EQ(Form1->LineBase->color(), Form1->ElementColor);
}

} // namespace
