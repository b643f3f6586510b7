// Keyboard shortcuts for the whole application: every key pressed in any of its windows passes
// here first, also in a modal dialog or while the main window is disabled behind a tool window,
// and then goes on to the control that has the focus.
#include "app/Form1.h"

#include "platform/ErrorHandler.h"
#include "viewport/Connections.h"
#include "viewport/Pointer.h"
#include "viewport/Recolour.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// Keys reach the window first and its focused control afterwards, so watching the windows sees
// each key press exactly once, whichever control has the focus.
class KeyboardShortcuts : public QObject {
public:
    explicit KeyboardShortcuts(TForm1& form) : QObject(&form), form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWindowType())
            korv::runCommand([&] { form.runShortcut(static_cast<QKeyEvent*>(event)); });
        return false;
    }

private:
    TForm1& form;
};

void Invert(QAbstractButton* button) {
    button->setChecked(!button->isChecked());
}

} // namespace

void TForm1::runShortcut(QKeyEvent* key) {
    const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
    switch (key->key()) {
    case Qt::Key_Escape:
        modes.lineStarted = false;
        ResetLineBase(*this);
        ColourSelection(*this, NodeColor, ElementColor);
        if (Selection)
            Selection->clear();
        break;
    case Qt::Key_PageUp:
        if (ctrl)
            zoomIn();
        break;
    case Qt::Key_PageDown:
        if (ctrl)
            zoomOut();
        break;
    case Qt::Key_Home:
        if (ctrl)
            zoomAll();
        break;
    case Qt::Key_Delete:
        if (ctrl && modes.view == View::Edit)
            deleteSelectedBars();
        break;
    case Qt::Key_F2:
        Invert(pickButton);
        endLineOrPick(pickButton);
        break;
    case Qt::Key_F3:
        Invert(gridButton);
        showOrHideGrid();
        break;
    case Qt::Key_F4:
        Invert(gridSnapButton);
        if (!gridButton->isChecked())
            gridSnapButton->setChecked(false);
        break;
    case Qt::Key_F5:
        Invert(nodeSnapButton);
        break;
    case Qt::Key_F6:
        Invert(axesButton);
        showOrHideAxes();
        break;
    case Qt::Key_F7:
        Invert(cursorButton);
        showOrHideCursor();
        break;
    default:
        break;
    }
}

void ConnectShortcuts(TForm1& form) {
    form.shortcutHook = new KeyboardShortcuts(form);
    qApp->installEventFilter(form.shortcutHook);
}
