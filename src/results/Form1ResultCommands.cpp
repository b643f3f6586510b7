#include "app/Form1.h"

#include "app/controls/SpinEdit.h"
#include "platform/Command.h"

#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

// The display kind buttons, the combination selector, the scale control, "Editar Estrutura" and
// the View items of the result groups.
void TForm1::ConnectResultCommands() {
    using korv::connectCommand;
    for (TToolButton* kind :
         {ToolButton11, ToolButton16, ToolButton19, ToolButton12, ToolButton13, ToolButton14})
        connectCommand(kind, &QToolButton::clicked, this,
                       [this, kind] { ToolButton11Click(kind); });
    connectCommand(SpinEdit1, &QSpinBox::valueChanged, this,
                   [this] { ToolButton11Click(SpinEdit1); });
    connectCommand(TrackBar1, &QSlider::valueChanged, this,
                   [this] { ToolButton11Click(TrackBar1); });
    connectCommand(ToolButton17, &QToolButton::clicked, this, &TForm1::ToolButton17Click);
    connectCommand(v9, &QAction::triggered, this, &TForm1::v9Click);
    connectCommand(v10, &QAction::triggered, this, &TForm1::v10Click);
    connectCommand(v11, &QAction::triggered, this, &TForm1::v11Click);
}
