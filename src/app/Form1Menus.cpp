#include "app/Form1.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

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

void TForm1::CreateMenus() {
    QMenuBar* bar = menuBar();

    Arquivo1 = bar->addMenu("Arquivo");
    Novo1 = Item(Arquivo1, "Novo");
    Abrir1 = Item(Arquivo1, "Abrir");
    Arquivo1->addSeparator();
    Slvar1 = Item(Arquivo1, "Salvar");
    Salvarcomo1 = Item(Arquivo1, "Salvar como");
    Arquivo1->addSeparator();
    ImportarDXF1 = Item(Arquivo1, "Importar DXF");
    Arquivo1->addSeparator();
    Fechar1 = Item(Arquivo1, "Fechar");
    Fechar1->setEnabled(false);
    Sair1 = Item(Arquivo1, "Sair");

    Opes1 = bar->addMenu("Opções");
    Janela1 = Opes1->addMenu("Janela");
    Backgrounds = new QActionGroup(this);
    Backgrounds->setExclusive(true);
    PB1 = Item(Janela1, "Fundo Branco");
    FundoPreto1 = Item(Janela1, "Fundo Preto");
    FundoFormulrio1 = Item(Janela1, "Fundo Formulário");
    for (TMenuItem* item : {PB1, FundoPreto1, FundoFormulrio1}) {
        item->setCheckable(true);
        Backgrounds->addAction(item);
    }
    PB1->setChecked(true);
    ExportarTela1 = Opes1->addMenu("Exportar Tela");
    readeTransferncia1 = Item(ExportarTela1, "Área de Transferência");
    ArquivoBMP1 = Item(ExportarTela1, "Formato BMP");
    Opes1->addSeparator();
    CombinaesdeCarregamentos1 = Item(Opes1, "Combinações");
    CarregamentosBsicos1 = Item(Opes1, "Carregamentos Básicos");
    DadosdoModelo1 = Item(Opes1, "Dados do Projeto");
    NLG = Item(Opes1, "NLG");
    NLG->setCheckable(true);
    NLG->setVisible(false);

    Visualizar1 = bar->addMenu("Visualizar");
    v0 = CheckItem(Visualizar1, "Nós");
    v1 = CheckItem(Visualizar1, "Elementos");
    v2 = CheckItem(Visualizar1, "Número dos Nós");
    v3 = CheckItem(Visualizar1, "Número dos Elementos");
    v4 = CheckItem(Visualizar1, "Vinculação");
    v5 = CheckItem(Visualizar1, "Rótulas");
    v6 = CheckItem(Visualizar1, "Carregamento Concentrado");
    v7 = CheckItem(Visualizar1, "Carregamento Distribuído");
    v8 = CheckItem(Visualizar1, "Orientação dos Elementos");
    Visualizar1->addSeparator();
    v9 = CheckItem(Visualizar1, "Posição Final");
    v10 = CheckItem(Visualizar1, "Diagrama de Esforços");
    v11 = CheckItem(Visualizar1, "Diagrama de Cores");

    Menus1 = bar->addMenu("Menus");
    TMenuItem** items[] = {&Menu11, &Menu21, &Menu31, &Menu41, &Menu51, &Menu61, &Menu71, &Menu81};
    for (int i = 0; i < ToolPanelCount; ++i)
        *items[i] = CheckItem(Menus1, ToolPanelCaptions[i]);

    Relatrio1 = bar->addMenu("Relatório");
    QMenu* basic = Relatrio1->addMenu("Carregamentos Básicos");
    CBD = CheckItem(basic, "Deslocamentos Nodais");
    CBR = CheckItem(basic, "Reações de Apoio");
    CBE = CheckItem(basic, "Esforços nas Barras");
    QMenu* combinations = Relatrio1->addMenu("Combinações de Carregamentos");
    CCBD = CheckItem(combinations, "Deslocamentos Nodais");
    CCBR = CheckItem(combinations, "Reações de Apoio");
    CCBE = CheckItem(combinations, "Esforços nas Barras");

    Sobre1 = bar->addMenu("Sobre");
    Crditos1 = Item(Sobre1, "Créditos");

    NLG1 = bar->addMenu("NLG");
    NLG1->menuAction()->setVisible(false);
    DefeitoAleatrio1 = Item(NLG1, "Imperfeições Aleatórias");
    PassosdeCarga1 = Item(NLG1, "Passos de Carga");
    DivisodaCarga1 = Item(NLG1, "Divisão da Carga");
    ResultadosNodais1 = Item(NLG1, "Resultados Nodais");
}
