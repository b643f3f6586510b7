#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace korv {

// Where a window whose frame (border and title bar included) would take `frame` goes so that the
// user can reach all of it within `area`: where it fits, it stays as it is; otherwise it is moved
// in and cut down to the area, never below `smallest`. A window still larger than the area keeps
// its top-left corner, and so its title bar, inside it.
QRect FrameWithin(const QRect& frame, const QRect& area, const QSize& smallest = {});

// Moves `window`, and shrinks it as far as it can be shrunk, into the available area of the
// screen that holds its middle, so that no part of it lies beyond the screen's edges or under a
// task bar. A window that fits is left where it is, at its own size.
void PlaceOnScreen(QWidget& window);

// PlaceOnScreen(window) every time the window is shown.
void KeepOnScreen(QWidget& window);

} // namespace korv
