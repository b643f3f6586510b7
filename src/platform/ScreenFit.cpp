/*
 * Keeps top-level windows within the available area of a screen. FrameWithin does the geometry on
 * frame rectangles; PlaceOnScreen adds the border margins to a window's geometry, fits the frame
 * and takes the margins off again; KeepOnScreen attaches an event filter that repeats this at
 * every Show.
 */
#include "platform/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace korv {

namespace {

// A window that has not been on the screen yet does not know its border: it is taken to be the
// one its main window has.
QMargins FrameMargins(const QWidget& window) {
    const QMargins own = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    // The parent's margins are borrowed only when the window's own are all zero and it has a
    // parent.
    if (!own.isNull() || !window.parentWidget())
        return own;
    const QWindow* owner = window.parentWidget()->window()->windowHandle();
    return owner ? owner->frameMargins() : QMargins();
}

class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            PlaceOnScreen(*static_cast<QWidget*>(watched));
        // Returning false lets the Show event reach the window as usual.
        return false;
    }
};

} // namespace

QRect FrameWithin(const QRect& frame, const QRect& area, const QSize& smallest) {
    // The size is cut to the area and then raised to `smallest`, so `smallest` wins and the result
    // can be larger than the area.
    const QSize size = frame.size().boundedTo(area.size()).expandedTo(smallest);
    // QRect's right() is the last pixel inside, hence + 1: in an area 1000 wide, a frame 400 wide
    // at left 800 moves to min(800, 600) = 600; the max keeps the left edge inside when the frame
    // is wider than the area.
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - size.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - size.height()));
    return QRect(QPoint(left, top), size);
}

void PlaceOnScreen(QWidget& window) {
    const QMargins margins = FrameMargins(window);
    const QRect frame = window.geometry().marginsAdded(margins);
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    // No screen holds the frame's middle when it lies off every screen; the window's own screen is
    // used then.
    if (!screen)
        screen = window.screen();
    const QSize smallest = window.minimumSize().grownBy(margins);
    const QRect placed = FrameWithin(frame, screen->availableGeometry(), smallest);
    if (placed != frame)
        window.setGeometry(placed.marginsRemoved(margins));
}

void KeepOnScreen(QWidget& window) {
    // The filter is a child of the window, so it is deleted with it.
    window.installEventFilter(new ScreenKeeper(&window));
}

} // namespace korv
