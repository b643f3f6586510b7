#include "app/Form1.h"

#include "app/controls/SpinEdit.h"
#include "platform/Command.h"
#include "scene/Viewer.h"

#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <utility>

// The display kind buttons, the combination selector, the scale control, "Editar Estrutura" and
// the View items of the result groups.
void TForm1::ConnectResultCommands() {
    using korv::connectCommand;
    const std::pair<TToolButton*, DisplayKind> kinds[] = {
        {ToolButton11, DisplayKind::DisplacementX}, {ToolButton16, DisplayKind::DisplacementY},
        {ToolButton19, DisplayKind::Rotation},      {ToolButton12, DisplayKind::NormalForce},
        {ToolButton13, DisplayKind::ShearForce},    {ToolButton14, DisplayKind::BendingMoment}};
    for (const auto& [button, kind] : kinds)
        connectCommand(button, &QToolButton::clicked, this,
                       [this, kind = kind] { ToolButton11Click(kind); });
    // The combination and the scale redraw the kind drawn last.
    connectCommand(SpinEdit1, &QSpinBox::valueChanged, this,
                   [this] { ToolButton11Click(displayKind); });
    connectCommand(TrackBar1, &QSlider::valueChanged, this, [this] {
        GLSceneViewer->setFocus();
        ToolButton11Click(displayKind);
    });
    connectCommand(ToolButton17, &QToolButton::clicked, this, &TForm1::ToolButton17Click);
    connectCommand(v9, &QAction::triggered, this, &TForm1::v9Click);
    connectCommand(v10, &QAction::triggered, this, &TForm1::v10Click);
    connectCommand(v11, &QAction::triggered, this, &TForm1::v11Click);
}
