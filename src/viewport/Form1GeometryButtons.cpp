// The tool buttons of the "Geometria" panel: drawing tools, display switches, snaps, delete and
// zoom, one below the other.
#include "app/Form1.h"

#include "app/controls/FontPixels.h"
#include "app/controls/Panel.h"
#include "editing/LineEntryDialog.h"
#include "platform/Command.h"
#include "scene/Lines.h"
#include "viewport/Connections.h"
#include "viewport/GeometryIcons.h"
#include "viewport/Pointer.h"

#include <QButtonGroup>
#include <vector>

using GeometryIcons::Picture;

namespace {

// Every column button sits at x 50 and is 50 by 40. Row r's top is 28 + 42r, so row 15 starts at
// 658, leaving 2 pixels between buttons.
constexpr int ButtonLeft = 50;
constexpr int ButtonWidth = 50;
constexpr int ButtonHeight = 40;
constexpr int FirstButtonTop = 28;
constexpr int ButtonPitch = 42;

// A plain, uncheckable button in the geometry panel, with the icon above the caption and no
// keyboard focus.
TToolButton* ColumnButton(TForm1& form, int row, const QString& caption, Picture picture) {
    auto* button = new TToolButton(form.geometryPanel);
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

// This setChecked runs before FollowToolAndSnapButtons connects anything, so a button created down
// sets no tool or snap.
TToolButton* TwoStateButton(TForm1& form, int row, const QString& caption, Picture picture,
                            bool down = false) {
    TToolButton* button = ColumnButton(form, row, caption, picture);
    button->setCheckable(true);
    button->setChecked(down);
    return button;
}

// The button takes its caption from the action, and the action takes the button's icon.
// setDefaultAction then makes a click trigger the action.
TToolButton* ActionButton(TForm1& form, int row, QAction* action, Picture picture) {
    TToolButton* button = ColumnButton(form, row, action->text(), picture);
    action->setIcon(button->icon());
    button->setDefaultAction(action);
    return button;
}

// The scroll arrows sit at x 120, to the right of the column, and start hidden.
TToolButton* ScrollButton(TForm1& form, int top, Qt::ArrowType arrow) {
    auto* button = new TToolButton(form.geometryPanel);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(120, top, 23, 22);
    button->hide();
    return button;
}

// At most one of the buttons is down, and the down one can be released.
void AtMostOneDown(const std::vector<TToolButton*>& buttons) {
    // Each handler captures its own copy of the list. Unlike an exclusive QButtonGroup, this lets
    // the down button be clicked back up, leaving all of them up.
    for (TToolButton* button : buttons)
        QObject::connect(button, &QAbstractButton::toggled, button, [button, buttons](bool down) {
            if (!down)
                return;
            // Unchecking the others emits their toggled(false), which returns at once in their own
            // handler, so there is no recursion.
            for (TToolButton* other : buttons)
                if (other != button)
                    other->setChecked(false);
        });
}

// The tool and snap buttons set the window's tool and snap as they go down and up, whether the
// user or the program moves them.
void FollowToolAndSnapButtons(TForm1& form) {
    const std::pair<TToolButton*, DrawingTool> tools[] = {
        {form.pickButton, DrawingTool::Pick},
        {form.pointButton, DrawingTool::Point},
        {form.lineButton, DrawingTool::Line},
        {form.polylineButton, DrawingTool::Polyline}};
    for (const auto& [button, tool] : tools)
        QObject::connect(button, &QAbstractButton::toggled, &form, [&form, tool = tool](bool down) {
            // Only going down sets the tool. A tool going up leaves modes.tool alone, because the
            // tool that goes down in its place sets it.
            if (down)
                form.modes.tool = tool;
        });
    const std::pair<TToolButton*, SnapMode> snaps[] = {{form.gridSnapButton, SnapMode::Grid},
                                                       {form.nodeSnapButton, SnapMode::Node},
                                                       {form.lineSnapButton, SnapMode::Line}};
    for (const auto& [button, snap] : snaps)
        QObject::connect(button, &QAbstractButton::toggled, &form, [&form, snap = snap](bool down) {
            // Slots run in connection order. When a snap goes down, AtMostOneDown first releases
            // the old snap, which may set Off here, and then this handler sets the new one.
            if (down)
                form.modes.snap = snap;
            else if (form.modes.snap == snap)
                form.modes.snap = SnapMode::Off;
        });
}

} // namespace

void CreateGeometryButtons(TForm1& form) {
    form.pickButton = TwoStateButton(form, 0, "Mouse", Picture::Mouse, true);
    form.keyboardButton = TwoStateButton(form, 1, "Teclado", Picture::Keyboard);
    form.axesButton = TwoStateButton(form, 2, "Eixos", Picture::Axes, true);
    form.cursorButton = TwoStateButton(form, 3, "Cursor", Picture::Cursor);
    form.gridButton = TwoStateButton(form, 4, "Grid", Picture::Grid);
    form.gridSnapButton = TwoStateButton(form, 5, " Snp Grd", Picture::SnapGrid);
    form.nodeSnapButton = TwoStateButton(form, 6, "Snp Pt", Picture::SnapPoint);
    form.lineSnapButton = TwoStateButton(form, 7, "Snp L", Picture::SnapLine);
    form.lineSnapButton->setEnabled(false);
    form.pointButton = TwoStateButton(form, 8, "Ponto", Picture::Point);
    form.pointButton->setEnabled(false);
    form.intersectionButton = TwoStateButton(form, 9, "Intersec", Picture::Intersection);
    // The intersection button alone drops the pointing-hand cursor that ColumnButton gave it.
    form.intersectionButton->unsetCursor();
    form.lineButton = TwoStateButton(form, 10, "Linha", Picture::Line);
    form.polylineButton = TwoStateButton(form, 11, "PLinha", Picture::Polyline);
    // Excluir is the one plain column button: not checkable and tied to no action here.
    form.deleteButton = ColumnButton(form, 12, "Excluir", Picture::Delete);
    form.zoomAllButton = ActionButton(form, 13, form.zoomAllAction, Picture::ZoomAll);
    form.zoomInButton = ActionButton(form, 14, form.zoomInAction, Picture::ZoomIn);
    form.zoomOutButton = ActionButton(form, 15, form.zoomOutAction, Picture::ZoomOut);
    // The end marker lies just below the last button, so that the column scrolls until the last
    // button is wholly in view.
    form.columnEndMarker = new TToolButton(form.geometryPanel);
    // Row 16 would start at 28 + 16 * 42 = 700, which is 2 pixels below row 15's bottom at 698.
    form.columnEndMarker->setGeometry(64, FirstButtonTop + 16 * ButtonPitch, 0, 0);
    form.columnEndMarker->hide();
    form.upArrowButton = ScrollButton(form, FirstButtonTop, Qt::UpArrow);
    form.downArrowButton = ScrollButton(form, 0, Qt::DownArrow);

    // A QButtonGroup is exclusive by default. Clicking the down tool leaves it down, and checking
    // another tool releases the old one, toggling both.
    form.DrawingTools = new QButtonGroup(&form);
    for (TToolButton* tool :
         {form.pickButton, form.pointButton, form.lineButton, form.polylineButton})
        form.DrawingTools->addButton(tool);
    AtMostOneDown({form.gridSnapButton, form.nodeSnapButton, form.lineSnapButton});
    FollowToolAndSnapButtons(form);

    // clicked fires on user clicks, not on setChecked, so buttons that the program moves skip
    // these commands.
    for (TToolButton* button : {form.pickButton, form.keyboardButton, form.pointButton})
        korv::connectCommand(button, &QAbstractButton::clicked, &form,
                             [&form, button] { form.endLineOrPick(button); });
    // clicked comes after the button has toggled. A grid snap turned on while the grid is hidden
    // is therefore turned straight back off.
    korv::connectCommand(form.gridSnapButton, &QAbstractButton::clicked, &form,
                         &TForm1::keepGridSnapWithGrid);
    for (TToolButton* button : {form.lineButton, form.polylineButton})
        korv::connectCommand(button, &QAbstractButton::clicked, &form, &TForm1::chooseLineTool);
    korv::connectCommand(form.upArrowButton, &QAbstractButton::clicked, &form,
                         &TForm1::showUpperButtons);
    korv::connectCommand(form.downArrowButton, &QAbstractButton::clicked, &form,
                         &TForm1::showLowerButtons);
}

// "Mouse", "Teclado" and "Ponto" end a line or pick in progress. "Teclado" opens the line entry
// dialog while a line tool is selected; otherwise it springs back up.
void TForm1::endLineOrPick(TToolButton* sender) {
    SetRectangleStarted(*this, false);
    modes.lineStarted = false;
    ResetLineBase(*this);
    if (sender != keyboardButton)
        return;
    // With a line tool, the dialog follows the keyboard button. Otherwise the button is released
    // and the dialog hidden, so the check below returns.
    if (modes.lineTool()) {
        Form3->setVisible(keyboardButton->isChecked());
    } else {
        Form3->hide();
        keyboardButton->setChecked(false);
    }
    if (!keyboardButton->isChecked())
        return;
    // The main window is disabled first and Form3 enabled after, so Form3 ends up enabled whatever
    // the first call did to it.
    setEnabled(false);
    Form3->setEnabled(true);
    if (modes.lineTool())
        Form3->ShowNodesOfElement();
}

// Grid snapping needs the grid shown.
void TForm1::keepGridSnapWithGrid() {
    if (!gridButton->isChecked())
        gridSnapButton->setChecked(false);
}

// Choosing a line tool only drops a rectangle in progress. The tool itself is set by the toggled
// connection.
void TForm1::chooseLineTool() {
    SetRectangleStarted(*this, false);
}
