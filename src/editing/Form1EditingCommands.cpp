#include "app/Form1.h"

#include "editing/EditingPanels.h"
#include "editing/LineEntryDialog.h"
#include "platform/Command.h"

#include <QToolButton>

void TForm1::ConnectEditingCommands() {
    new TForm3(this);
    korv::connectCommand(SpeedButton10, &QToolButton::clicked, this, &TForm1::SpeedButton10Click);
    ConnectSplittingSupportsAndHinges(*this);
}
