/*
 * Connects the result-view controls of the main window to their handlers through
 * korv::connectCommand. Each kind button redraws its own display kind. The combination selector
 * and the scale slider redraw whatever kind was drawn last.
 */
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
        {displacementXButton, DisplayKind::DisplacementX},
        {displacementYButton, DisplayKind::DisplacementY},
        {rotationButton, DisplayKind::Rotation},
        {normalForceButton, DisplayKind::NormalForce},
        {shearForceButton, DisplayKind::ShearForce},
        {bendingMomentButton, DisplayKind::BendingMoment}};
    // The capture kind = kind copies the structured binding into the lambda, because capturing a
    // structured binding directly is not allowed before C++20.
    for (const auto& [button, kind] : kinds)
        connectCommand(button, &QToolButton::clicked, this,
                       [this, kind = kind] { redrawResultDiagrams(kind); });
    // The combination and the scale redraw the kind drawn last.
    connectCommand(combinationSelector, &QSpinBox::valueChanged, this,
                   [this] { redrawResultDiagrams(displayKind); });
    connectCommand(scaleSlider, &QSlider::valueChanged, this, [this] {
        GLSceneViewer->setFocus();
        redrawResultDiagrams(displayKind);
    });
    // Leaving result view only switches to edit view; the bars' result lines are not cleared, only
    // their groups hidden.
    connectCommand(editStructureButton, &QToolButton::clicked, this, &TForm1::backToEditView);
    connectCommand(showFinalPositionItem, &QAction::triggered, this, &TForm1::showFinalPosition);
    connectCommand(showForceDiagramItem, &QAction::triggered, this, &TForm1::showForceDiagram);
    connectCommand(showColourDiagramItem, &QAction::triggered, this, &TForm1::showColourDiagram);
}
