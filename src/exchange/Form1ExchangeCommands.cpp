#include "app/Form1.h"

#include "platform/ErrorHandler.h"

#include <QPushButton>
#include <QToolButton>

void TForm1::ConnectExchangeCommands() {
    const auto command = [this](void (TForm1::*member)()) {
        return [this, member] { korv::runCommand([this, member] { (this->*member)(); }); };
    };
    connect(ImportarDXF1, &QAction::triggered, this, command(&TForm1::ImportarDXF1Click));
    connect(ToolButton21, &QToolButton::clicked, this, command(&TForm1::ImportarDXF1Click));
    connect(Button1, &QPushButton::clicked, this, command(&TForm1::Button1Click));
    connect(readeTransferncia1, &QAction::triggered, this,
            command(&TForm1::readeTransferncia1Click));
    connect(ArquivoBMP1, &QAction::triggered, this, command(&TForm1::ArquivoBMP1Click));
}
