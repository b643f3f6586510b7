#include "app/Form1.h"

#include "platform/Command.h"

#include <QPushButton>
#include <QToolButton>

void TForm1::ConnectExchangeCommands() {
    using korv::connectCommand;
    connectCommand(ImportarDXF1, &QAction::triggered, this, &TForm1::ImportarDXF1Click);
    connectCommand(ToolButton21, &QToolButton::clicked, this, &TForm1::ImportarDXF1Click);
    connectCommand(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connectCommand(readeTransferncia1, &QAction::triggered, this, &TForm1::readeTransferncia1Click);
    connectCommand(ArquivoBMP1, &QAction::triggered, this, &TForm1::ArquivoBMP1Click);
}
