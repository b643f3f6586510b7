// The tool buttons of the "Geometria" panel: drawing tools, display switches, snaps, delete and
// zoom, one below the other.
#include "app/Form1.h"

#include "app/controls/FontPixels.h"
#include "app/controls/Panel.h"
#include "editing/LineEntryDialog.h"
#include "platform/Command.h"
#include "scene/Lines.h"
#include "scene/Viewer.h"
#include "viewport/Connections.h"
#include "viewport/GeometryIcons.h"
#include "viewport/Pointer.h"

#include <QButtonGroup>
#include <vector>

using GeometryIcons::Picture;

namespace {

constexpr int ButtonLeft = 50;
constexpr int ButtonWidth = 50;
constexpr int ButtonHeight = 40;
constexpr int FirstButtonTop = 28;
constexpr int ButtonPitch = 42;

TToolButton* ColumnButton(TForm1& form, int row, const QString& caption, Picture picture) {
    auto* button = new TToolButton(form.pi1);
    button->setText(caption);
    button->setIcon(GeometryIcons::Icon(picture));
    button->setIconSize({24, 18});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    SetFontPixels(button, 9);
    button->setGeometry(ButtonLeft, FirstButtonTop + row * ButtonPitch, ButtonWidth, ButtonHeight);
    return button;
}

TToolButton* TwoStateButton(TForm1& form, int row, const QString& caption, Picture picture,
                            bool down = false) {
    TToolButton* button = ColumnButton(form, row, caption, picture);
    button->setCheckable(true);
    button->setChecked(down);
    return button;
}

TToolButton* ActionButton(TForm1& form, int row, QAction* action, Picture picture) {
    TToolButton* button = ColumnButton(form, row, action->text(), picture);
    action->setIcon(button->icon());
    button->setDefaultAction(action);
    return button;
}

TToolButton* ScrollButton(TForm1& form, int top, Qt::ArrowType arrow) {
    auto* button = new TToolButton(form.pi1);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(120, top, 23, 22);
    button->hide();
    return button;
}

// At most one of the buttons is down, and the down one can be released.
void AtMostOneDown(const std::vector<TToolButton*>& buttons) {
    for (TToolButton* button : buttons)
        QObject::connect(button, &QAbstractButton::toggled, button, [button, buttons](bool down) {
            if (!down)
                return;
            for (TToolButton* other : buttons)
                if (other != button)
                    other->setChecked(false);
        });
}

// The tool and snap buttons set the window's tool and snap as they go down and up, whether the
// user or the program moves them.
void FollowToolAndSnapButtons(TForm1& form) {
    const std::pair<TToolButton*, DrawingTool> tools[] = {
        {form.SpeedButton1, DrawingTool::Pick},
        {form.SpeedButton7, DrawingTool::Point},
        {form.SpeedButton8, DrawingTool::Line},
        {form.SpeedButton9, DrawingTool::Polyline}};
    for (const auto& [button, tool] : tools)
        QObject::connect(button, &QAbstractButton::toggled, &form, [&form, tool = tool](bool down) {
            if (down)
                form.modes.tool = tool;
        });
    const std::pair<TToolButton*, SnapMode> snaps[] = {{form.SpeedButton4, SnapMode::Grid},
                                                       {form.SpeedButton5, SnapMode::Node},
                                                       {form.SpeedButton6, SnapMode::Line}};
    for (const auto& [button, snap] : snaps)
        QObject::connect(button, &QAbstractButton::toggled, &form, [&form, snap = snap](bool down) {
            if (down)
                form.modes.snap = snap;
            else if (form.modes.snap == snap)
                form.modes.snap = SnapMode::Off;
        });
}

} // namespace

void CreateGeometryButtons(TForm1& form) {
    form.SpeedButton1 = TwoStateButton(form, 0, "Mouse", Picture::Mouse, true);
    form.SpeedButton16 = TwoStateButton(form, 1, "Teclado", Picture::Keyboard);
    form.SpeedButton17 = TwoStateButton(form, 2, "Eixos", Picture::Axes, true);
    form.SpeedButton2 = TwoStateButton(form, 3, "Cursor", Picture::Cursor);
    form.SpeedButton3 = TwoStateButton(form, 4, "Grid", Picture::Grid);
    form.SpeedButton4 = TwoStateButton(form, 5, " Snp Grd", Picture::SnapGrid);
    form.SpeedButton5 = TwoStateButton(form, 6, "Snp Pt", Picture::SnapPoint);
    form.SpeedButton6 = TwoStateButton(form, 7, "Snp L", Picture::SnapLine);
    form.SpeedButton6->setEnabled(false);
    form.SpeedButton7 = TwoStateButton(form, 8, "Ponto", Picture::Point);
    form.SpeedButton7->setEnabled(false);
    form.SpeedButton26 = TwoStateButton(form, 9, "Intersec", Picture::Intersection);
    form.SpeedButton26->unsetCursor();
    form.SpeedButton8 = TwoStateButton(form, 10, "Linha", Picture::Line);
    form.SpeedButton9 = TwoStateButton(form, 11, "PLinha", Picture::Polyline);
    form.SpeedButton10 = ColumnButton(form, 12, "Excluir", Picture::Delete);
    form.SpeedButton11 = ActionButton(form, 13, form.Zoom_All, Picture::ZoomAll);
    form.SpeedButton14 = ActionButton(form, 14, form.Zoom_In, Picture::ZoomIn);
    form.SpeedButton15 = ActionButton(form, 15, form.Zoom_Out, Picture::ZoomOut);
    // The end marker lies just below the last button, so that the column scrolls until the last
    // button is wholly in view.
    form.SpeedButton18 = new TToolButton(form.pi1);
    form.SpeedButton18->setGeometry(64, FirstButtonTop + 16 * ButtonPitch, 0, 0);
    form.SpeedButton18->hide();
    form.SpeedButton12 = ScrollButton(form, FirstButtonTop, Qt::UpArrow);
    form.SpeedButton13 = ScrollButton(form, 0, Qt::DownArrow);

    form.DrawingTools = new QButtonGroup(&form);
    for (TToolButton* tool :
         {form.SpeedButton1, form.SpeedButton7, form.SpeedButton8, form.SpeedButton9})
        form.DrawingTools->addButton(tool);
    AtMostOneDown({form.SpeedButton4, form.SpeedButton5, form.SpeedButton6});
    FollowToolAndSnapButtons(form);

    for (TToolButton* button : {form.SpeedButton1, form.SpeedButton16, form.SpeedButton7})
        korv::connectCommand(button, &QAbstractButton::clicked, &form,
                             [&form, button] { form.SpeedButton1Click(button); });
    korv::connectCommand(form.SpeedButton4, &QAbstractButton::clicked, &form,
                         &TForm1::SpeedButton4Click);
    for (TToolButton* button : {form.SpeedButton8, form.SpeedButton9})
        korv::connectCommand(button, &QAbstractButton::clicked, &form, &TForm1::SpeedButton8Click);
    korv::connectCommand(form.SpeedButton12, &QAbstractButton::clicked, &form,
                         &TForm1::SpeedButton12Click);
    korv::connectCommand(form.SpeedButton13, &QAbstractButton::clicked, &form,
                         &TForm1::SpeedButton13Click);
}

// "Mouse", "Teclado" and "Ponto" end a line or pick in progress. "Teclado" opens the line entry
// dialog while a line tool is selected; otherwise it springs back up.
void TForm1::SpeedButton1Click(TToolButton* sender) {
    SetRectangleStarted(*this, false);
    modes.lineStarted = false;
    ResetLineBase(*this);
    GLSceneViewer->update();
    if (sender != SpeedButton16)
        return;
    if (modes.lineTool()) {
        Form3->setVisible(SpeedButton16->isChecked());
    } else {
        Form3->hide();
        SpeedButton16->setChecked(false);
    }
    if (!SpeedButton16->isChecked())
        return;
    setEnabled(false);
    Form3->setEnabled(true);
    if (modes.lineTool())
        Form3->ShowNodesOfElement();
}

// Grid snapping needs the grid shown.
void TForm1::SpeedButton4Click() {
    if (!SpeedButton3->isChecked())
        SpeedButton4->setChecked(false);
}

void TForm1::SpeedButton8Click() {
    SetRectangleStarted(*this, false);
    GLSceneViewer->update();
}
