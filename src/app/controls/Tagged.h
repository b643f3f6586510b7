#pragma once

#include <QAction>
#include <QToolButton>

// A control with the small integer slot that the windows use to carry bits of interface state:
// a display kind, an import lock, the index of a tool panel, the analysis-type flag.
template <class Control> class Tagged : public Control {
public:
    using Control::Control;
    int Tag = 0;
};

using TMenuItem = Tagged<QAction>;
using TToolButton = Tagged<QToolButton>;
