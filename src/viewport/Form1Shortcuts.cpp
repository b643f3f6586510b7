// Keyboard shortcuts for the whole application: every key pressed in any of its windows passes
// here first, also in a modal dialog or while the main window is disabled behind a tool window,
// and then goes on to the control that has the focus.
#include "app/Form1.h"

#include "platform/ErrorHandler.h"
#include "scene/Viewer.h"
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
            korv::runCommand([&] { form.KeyBoardEventsMessage(static_cast<QKeyEvent*>(event)); });
        return false;
    }

private:
    TForm1& form;
};

void Invert(QAbstractButton* button) {
    button->setChecked(!button->isChecked());
}

} // namespace

void TForm1::KeyBoardEventsMessage(QKeyEvent* key) {
    const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
    switch (key->key()) {
    case Qt::Key_Escape:
        modes.lineStarted = false;
        ResetLineBase(*this);
        ColourSelection(*this, NodeColor, ElementColor);
        if (Selection)
            Selection->clear();
        GLSceneViewer->update();
        break;
    case Qt::Key_PageUp:
        if (ctrl)
            Zoom_InExecute();
        break;
    case Qt::Key_PageDown:
        if (ctrl)
            Zoom_OutExecute();
        break;
    case Qt::Key_Home:
        if (ctrl)
            Zoom_AllExecute();
        break;
    case Qt::Key_Delete:
        if (ctrl && modes.view == View::Edit)
            SpeedButton10Click();
        break;
    case Qt::Key_F2:
        Invert(SpeedButton1);
        SpeedButton1Click(SpeedButton1);
        break;
    case Qt::Key_F3:
        Invert(SpeedButton3);
        SpeedButton3Click();
        break;
    case Qt::Key_F4:
        Invert(SpeedButton4);
        if (!SpeedButton3->isChecked())
            SpeedButton4->setChecked(false);
        break;
    case Qt::Key_F5:
        Invert(SpeedButton5);
        break;
    case Qt::Key_F6:
        Invert(SpeedButton17);
        SpeedButton17Click();
        break;
    case Qt::Key_F7:
        Invert(SpeedButton2);
        SpeedButton2Click();
        break;
    default:
        break;
    }
}

void ConnectShortcuts(TForm1& form) {
    form.KeyBoardEvents = new KeyboardShortcuts(form);
    qApp->installEventFilter(form.KeyBoardEvents);
}
