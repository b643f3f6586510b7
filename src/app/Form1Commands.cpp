#include "app/Form1.h"
#include "platform/Command.h"

#include <QToolButton>

// The commands of start-up, exit, credits and the model-data dialogs; then each folder connects
// the commands it builds.
void TForm1::ConnectCommands() {
    using korv::connectCommand;
    connectCommand(Sair1, &QAction::triggered, this, &TForm1::Sair1Click);
    connectCommand(ToolButton5, &QToolButton::clicked, this, &TForm1::Sair1Click);
    connectCommand(Crditos1, &QAction::triggered, this, &TForm1::Crditos1Click);
    connectCommand(CombinaesdeCarregamentos1, &QAction::triggered, this,
                   &TForm1::CombinaesdeCarregamentos1Click);
    connectCommand(CarregamentosBsicos1, &QAction::triggered, this,
                   &TForm1::CarregamentosBsicos1Click);
    connectCommand(DadosdoModelo1, &QAction::triggered, this, &TForm1::DadosdoModelo1Click);
    connectCommand(NLG, &QAction::triggered, this, &TForm1::NLGClick);
    connectCommand(DefeitoAleatrio1, &QAction::triggered, this, &TForm1::DefeitoAleatrio1Click);

    ConnectViewportCommands();
    ConnectEditingCommands();
    ConnectProjectCommands();
    ConnectAnalysisCommands();
    ConnectResultCommands();
    ConnectReportCommands();
    ConnectExchangeCommands();
}
