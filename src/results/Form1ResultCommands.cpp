#include "app/Form1.h"

#include "app/controls/SpinEdit.h"

#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

// The display kind buttons, the combination selector, the scale control, "Editar Estrutura" and
// the View items of the result groups.
void TForm1::ConnectResultCommands() {
    for (TToolButton* kind :
         {ToolButton11, ToolButton16, ToolButton19, ToolButton12, ToolButton13, ToolButton14})
        connect(kind, &QToolButton::clicked, this, [this, kind] { ToolButton11Click(kind); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { ToolButton11Click(SpinEdit1); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { ToolButton11Click(TrackBar1); });
    connect(ToolButton17, &QToolButton::clicked, this, &TForm1::ToolButton17Click);
    connect(v9, &QAction::triggered, this, &TForm1::v9Click);
    connect(v10, &QAction::triggered, this, &TForm1::v10Click);
    connect(v11, &QAction::triggered, this, &TForm1::v11Click);
}
