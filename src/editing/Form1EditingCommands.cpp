/*
 * Creates a TForm3 as a child of the main window, then wires the delete button and the editing
 * panels.
 */
#include "app/Form1.h"

#include "editing/EditingPanels.h"
#include "editing/LineEntryDialog.h"
#include "platform/Command.h"

#include <QToolButton>

void TForm1::ConnectEditingCommands() {
    new TForm3(this);
    korv::connectCommand(deleteButton, &QToolButton::clicked, this, &TForm1::deleteSelectedBars);
    ConnectSplittingSupportsAndHinges(*this);
}
