#include "app/Form1.h"

#include <QToolButton>

// The commands of start-up, exit, credits and the model-data dialogs; then each folder connects
// the commands it builds.
void TForm1::ConnectCommands() {
    connect(Sair1, &QAction::triggered, this, &TForm1::Sair1Click);
    connect(ToolButton5, &QToolButton::clicked, this, &TForm1::Sair1Click);
    connect(Crditos1, &QAction::triggered, this, &TForm1::Crditos1Click);
    connect(CombinaesdeCarregamentos1, &QAction::triggered, this,
            &TForm1::CombinaesdeCarregamentos1Click);
    connect(CarregamentosBsicos1, &QAction::triggered, this, &TForm1::CarregamentosBsicos1Click);
    connect(DadosdoModelo1, &QAction::triggered, this, &TForm1::DadosdoModelo1Click);
    connect(NLG, &QAction::triggered, this, &TForm1::NLGClick);
    connect(DefeitoAleatrio1, &QAction::triggered, this, &TForm1::DefeitoAleatrio1Click);

    ConnectViewportCommands();
    ConnectEditingCommands();
    ConnectProjectCommands();
    ConnectAnalysisCommands();
    ConnectResultCommands();
    ConnectReportCommands();
    ConnectExchangeCommands();
}
