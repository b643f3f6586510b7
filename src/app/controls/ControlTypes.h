#pragma once

#include <QAction>
#include <QToolButton>

// The menu items and tool buttons of the windows. They show the window's state and send its
// commands; they carry no state of their own.
using TMenuItem = QAction;
using TToolButton = QToolButton;
