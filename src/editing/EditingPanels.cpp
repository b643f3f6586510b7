#include "app/Form1.h"

#include "editing/EditingPanels.h"

#include <QToolButton>

void ConnectSplittingSupportsAndHinges(TForm1& form) {
    QObject::connect(form.SpeedButton26, &QToolButton::clicked, &form, &TForm1::SpeedButton26Click);
    CreateSupportsPanel(form);
    CreateHingesPanel(form);
}
