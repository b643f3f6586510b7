// The cursor overlay drawn over every frame, and the redraw pump that repaints on demand.
#include "app/Form1.h"

#include "app/controls/Panel.h"
#include "platform/Command.h"
#include "scene/Viewer.h"
#include "viewport/Connections.h"
#include "viewport/EventHook.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

// Paints a cursor overlay after each viewer render and wires the viewer's mouse input to the form.
// Unless HideCursor is set, a green 20-pixel square is centred on CursorX/CursorY, with a short
// cross, or full-width and full-height hairlines while cursorButton is checked, and a red dot in
// the middle. A single-shot timer with zero interval repaints the viewer once when started, and
// any pointer move over a tool panel stops it first.
void TForm1::drawCursorOverlay(QPainter& canvas) {
    if (HideCursor)
        return;
    const int cx = CursorX;
    const int cy = CursorY;
    canvas.setPen(QColor(0x00, 0xDD, 0x00));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(cx - 10, cy - 10, 20, 20);
    if (cursorButton->isChecked()) {
        canvas.drawLine(0, cy, GLSceneViewer->width(), cy);
        canvas.drawLine(cx, 0, cx, GLSceneViewer->height());
    } else {
        canvas.drawLine(cx - 10, cy, cx + 10, cy);
        canvas.drawLine(cx, cy - 10, cx, cy + 10);
    }
    canvas.fillRect(cx - 2, cy - 3, 5, 5, QColor(0xFF, 0x00, 0x00));
}

void TForm1::pumpRedraw() {
    redrawPump->stop();
    GLSceneViewer->repaint();
}

void TForm1::disarmRedrawPump() {
    redrawPump->stop();
}

void ConnectViewportInput(TForm1& form) {
    form.redrawPump = new QTimer(&form);
    // Single-shot with zero interval: once started, it fires on the next pass of the event loop,
    // and further starts before then still give one repaint.
    form.redrawPump->setSingleShot(true);
    form.redrawPump->setInterval(0);
    QObject::connect(form.redrawPump, &QTimer::timeout, &form, &TForm1::pumpRedraw);

    auto* viewer = form.GLSceneViewer;
    korv::connectCommand(viewer, &korv::scene::Viewer::mouseMoved, &form, &TForm1::followPointer);
    korv::connectCommand(viewer, &korv::scene::Viewer::mousePressed, &form,
                         &TForm1::clickInViewport);
    QObject::connect(viewer, &korv::scene::Viewer::postRender, &form, &TForm1::drawCursorOverlay);

    for (const QList<TPanel*>& panels : {form.MenuBodies, form.MenuTitles})
        for (QWidget* panel : panels) {
            // Tracking makes the panels receive moves without a pressed button, so the hook below
            // sees every pass of the pointer.
            panel->setMouseTracking(true);
            EventHook::Install(panel, QEvent::MouseMove, [&form](QEvent*) {
                form.disarmRedrawPump();
                // Returning false lets the move go on to the panel itself.
                return false;
            });
        }
}
