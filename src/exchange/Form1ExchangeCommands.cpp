/*
 * Connects the exchange menu items and buttons to the form's handlers: DXF import from either
 * control, DXF text export, and copying or saving the viewport picture.
 */
#include "app/Form1.h"

#include "platform/Command.h"

#include <QPushButton>
#include <QToolButton>

void TForm1::ConnectExchangeCommands() {
    using korv::connectCommand;
    connectCommand(importDxfItem, &QAction::triggered, this, &TForm1::importDxf);
    connectCommand(importDxfButton, &QToolButton::clicked, this, &TForm1::importDxf);
    connectCommand(dxfExportButton, &QPushButton::clicked, this, &TForm1::exportDxfText);
    connectCommand(clipboardItem, &QAction::triggered, this, &TForm1::copyPictureToClipboard);
    connectCommand(bitmapFileItem, &QAction::triggered, this, &TForm1::savePictureAsBitmap);
}
