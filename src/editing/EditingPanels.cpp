#include "app/Form1.h"

#include "editing/EditingPanels.h"
#include "platform/Command.h"

#include <QToolButton>

void ConnectSplittingSupportsAndHinges(TForm1& form) {
    korv::connectCommand(form.SpeedButton26, &QToolButton::clicked, &form,
                         &TForm1::SpeedButton26Click);
    CreateSupportsPanel(form);
    CreateHingesPanel(form);
}
