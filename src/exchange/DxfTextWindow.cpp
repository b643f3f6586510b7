#include "exchange/DxfTextWindow.h"

#include "exchange/DxfTextFile.h"
#include "platform/Command.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialogs.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

TForm10::TForm10(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle("Seção Transversal");
    setFixedSize(426, 445);
    RichEdit1 = new QPlainTextEdit("RichEdit1", this);
    RichEdit1->setGeometry(8, 8, 410, 390);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The release reaches the text's viewport, not the edit itself.
    RichEdit1->viewport()->installEventFilter(this);
    SpeedButton1 = new QPushButton("Confirma", this);
    SpeedButton1->setGeometry(246, 410, 80, 26);
    SpeedButton1->setAutoDefault(false);
    SpeedButton2 = new QPushButton("Cancela", this);
    SpeedButton2->setGeometry(338, 410, 80, 26);
    SpeedButton2->setAutoDefault(false);

    korv::connectCommand(SpeedButton1, &QPushButton::clicked, this, &TForm10::SpeedButton1Click);
    korv::connectCommand(SpeedButton2, &QPushButton::clicked, this, &TForm10::SpeedButton2Click);
}

void TForm10::SpeedButton1Click() {
    close();
}

void TForm10::SpeedButton2Click() {
    close();
}

void TForm10::RichEdit1MouseUp() {
    const std::optional<QString> fileName = korv::askSaveFileName({});
    if (fileName)
        korv::saveDxfText(*fileName, RichEdit1->toPlainText());
}

bool TForm10::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RichEdit1->viewport() && event->type() == QEvent::MouseButtonRelease)
        korv::runCommand([this] { RichEdit1MouseUp(); });
    return QDialog::eventFilter(watched, event);
}
