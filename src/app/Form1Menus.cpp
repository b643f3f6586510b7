/*
 * Builds the main window's menu bar and keeps each menu and item in a TForm1 member, so that other
 * code can wire, tick and enable them later. Two local helpers create an item owned by its menu
 * and append it; the second also makes the item checkable and ticks it. The background items share
 * one exclusive group, and the report, view and panel items start ticked. The NLG item and the NLG
 * menu are created but start hidden.
 */
#include "app/Form1.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// Parenting the item to the menu makes the menu own and delete it; addAction alone does not take
// ownership.
TMenuItem* Item(QMenu* menu, const QString& caption) {
    auto* item = new TMenuItem(caption, menu);
    menu->addAction(item);
    return item;
}

// An item that ticks and unticks itself when chosen; ticked at start.
TMenuItem* CheckItem(QMenu* menu, const QString& caption) {
    TMenuItem* item = Item(menu, caption);
    item->setCheckable(true);
    item->setChecked(true);
    return item;
}

} // namespace

// Items appear in the order they are added, so reordering these lines reorders the menus.
// ConnectCommands uses the item members assigned here, so this must run first.
void TForm1::CreateMenus() {
    QMenuBar* bar = menuBar();

    fileMenu = bar->addMenu("Arquivo");
    newItem = Item(fileMenu, "Novo");
    openItem = Item(fileMenu, "Abrir");
    fileMenu->addSeparator();
    saveItem = Item(fileMenu, "Salvar");
    saveAsItem = Item(fileMenu, "Salvar como");
    fileMenu->addSeparator();
    importDxfItem = Item(fileMenu, "Importar DXF");
    fileMenu->addSeparator();
    closeItem = Item(fileMenu, "Fechar");
    // Close starts greyed out, and nothing in this file enables it.
    closeItem->setEnabled(false);
    exitItem = Item(fileMenu, "Sair");

    optionsMenu = bar->addMenu("Opções");
    backgroundMenu = optionsMenu->addMenu("Janela");
    // Because the group is exclusive, ticking one background unticks the other two.
    Backgrounds = new QActionGroup(this);
    Backgrounds->setExclusive(true);
    whiteBackgroundItem = Item(backgroundMenu, "Fundo Branco");
    blackBackgroundItem = Item(backgroundMenu, "Fundo Preto");
    windowBackgroundItem = Item(backgroundMenu, "Fundo Formulário");
    // These use Item rather than CheckItem so they start unticked and only white is ticked below.
    // With CheckItem, each new member would untick the one before it, leaving the last one ticked
    // instead.
    for (TMenuItem* item : {whiteBackgroundItem, blackBackgroundItem, windowBackgroundItem}) {
        item->setCheckable(true);
        Backgrounds->addAction(item);
    }
    // This matches the white background that CreateScene sets on the viewer.
    whiteBackgroundItem->setChecked(true);
    exportScreenMenu = optionsMenu->addMenu("Exportar Tela");
    clipboardItem = Item(exportScreenMenu, "Área de Transferência");
    bitmapFileItem = Item(exportScreenMenu, "Formato BMP");
    optionsMenu->addSeparator();
    combinationTableItem = Item(optionsMenu, "Combinações");
    basicLoadCaseTableItem = Item(optionsMenu, "Carregamentos Básicos");
    projectDataItem = Item(optionsMenu, "Dados do Projeto");
    nonLinearItem = Item(optionsMenu, "NLG");
    // Being checkable lets each trigger flip the tick that takeAnalysisTypeFromItem reads. Being
    // hidden keeps it out of the user's reach in the menu.
    nonLinearItem->setCheckable(true);
    nonLinearItem->setVisible(false);

    viewMenu = bar->addMenu("Visualizar");
    showNodesItem = CheckItem(viewMenu, "Nós");
    showBarsItem = CheckItem(viewMenu, "Elementos");
    showNodeNumbersItem = CheckItem(viewMenu, "Número dos Nós");
    showBarNumbersItem = CheckItem(viewMenu, "Número dos Elementos");
    showSupportsItem = CheckItem(viewMenu, "Vinculação");
    showHingesItem = CheckItem(viewMenu, "Rótulas");
    showNodalLoadsItem = CheckItem(viewMenu, "Carregamento Concentrado");
    showDistributedLoadsItem = CheckItem(viewMenu, "Carregamento Distribuído");
    showBarOrientationItem = CheckItem(viewMenu, "Orientação dos Elementos");
    viewMenu->addSeparator();
    showFinalPositionItem = CheckItem(viewMenu, "Posição Final");
    showForceDiagramItem = CheckItem(viewMenu, "Diagrama de Esforços");
    showColourDiagramItem = CheckItem(viewMenu, "Diagrama de Cores");

    panelsMenu = bar->addMenu("Menus");
    // Pointers to the members let one loop both create and store the items. Index i takes caption
    // ToolPanelCaptions[i], so both lists must keep the same order, and ToolPanelCount must not
    // exceed these eight entries.
    TMenuItem** items[] = {&geometryPanelItem,    &materialsPanelItem,  &sectionsPanelItem,
                           &supportsPanelItem,    &nodalLoadsPanelItem, &distributedLoadsPanelItem,
                           &temperaturePanelItem, &hingesPanelItem};
    for (int i = 0; i < ToolPanelCount; ++i)
        *items[i] = CheckItem(panelsMenu, ToolPanelCaptions[i]);

    reportMenu = bar->addMenu("Relatório");
    // The two submenus are locals, and only their items are kept as members.
    QMenu* basic = reportMenu->addMenu("Carregamentos Básicos");
    basicDisplacementsItem = CheckItem(basic, "Deslocamentos Nodais");
    basicReactionsItem = CheckItem(basic, "Reações de Apoio");
    basicBarForcesItem = CheckItem(basic, "Esforços nas Barras");
    QMenu* combinations = reportMenu->addMenu("Combinações de Carregamentos");
    combinationDisplacementsItem = CheckItem(combinations, "Deslocamentos Nodais");
    combinationReactionsItem = CheckItem(combinations, "Reações de Apoio");
    combinationBarForcesItem = CheckItem(combinations, "Esforços nas Barras");

    aboutMenu = bar->addMenu("Sobre");
    creditsItem = Item(aboutMenu, "Créditos");

    nonLinearMenu = bar->addMenu("NLG");
    // Hiding the menu's own action removes the NLG title from the bar, while its items still exist
    // for wiring.
    nonLinearMenu->menuAction()->setVisible(false);
    imperfectionsItem = Item(nonLinearMenu, "Imperfeições Aleatórias");
    loadStepsItem = Item(nonLinearMenu, "Passos de Carga");
    loadDivisionItem = Item(nonLinearMenu, "Divisão da Carga");
    nodalResultsItem = Item(nonLinearMenu, "Resultados Nodais");
}
