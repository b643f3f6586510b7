/*
 * Builds the fixed-size DXF text dialog by hand and saves the edited text when a mouse button is
 * released over it. An event filter on the text's viewport sends that release through runCommand
 * to saveTextToFile. Both buttons only close the dialog.
 */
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
    drawingText = new QPlainTextEdit("RichEdit1", this);
    drawingText->setGeometry(8, 8, 410, 390);
    drawingText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    drawingText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The release reaches the text's viewport, not the edit itself.
    drawingText->viewport()->installEventFilter(this);
    confirmButton = new QPushButton("Confirma", this);
    confirmButton->setGeometry(246, 410, 80, 26);
    // With autoDefault off, neither button becomes the default button when it gets focus.
    confirmButton->setAutoDefault(false);
    cancelButton = new QPushButton("Cancela", this);
    cancelButton->setGeometry(338, 410, 80, 26);
    cancelButton->setAutoDefault(false);

    // "Confirma" and "Cancela" both only close the window.
    for (QPushButton* button : {confirmButton, cancelButton})
        korv::connectCommand(button, &QPushButton::clicked, this, &QWidget::close);
}

void TForm10::saveTextToFile() {
    // An empty filter list is passed to the save dialog; when the user cancels, no name comes back
    // and nothing is written.
    const std::optional<QString> fileName = korv::askSaveFileName({});
    if (fileName)
        korv::saveDxfText(*fileName, drawingText->toPlainText());
}

bool TForm10::eventFilter(QObject* watched, QEvent* event) {
    if (watched == drawingText->viewport() && event->type() == QEvent::MouseButtonRelease)
        korv::runCommand([this] { saveTextToFile(); });
    // The release is not consumed here; whether it goes on to the viewport is left to QDialog's
    // filter.
    return QDialog::eventFilter(watched, event);
}
