/*
 * Ties the intersection button to switching the mode, then builds the supports and hinges panels.
 */
#include "app/Form1.h"

#include "editing/EditingPanels.h"
#include "platform/Command.h"

#include <QToolButton>

void ConnectSplittingSupportsAndHinges(TForm1& form) {
    korv::connectCommand(form.intersectionButton, &QToolButton::clicked, &form,
                         &TForm1::switchIntersectionMode);
    CreateSupportsPanel(form);
    CreateHingesPanel(form);
}
