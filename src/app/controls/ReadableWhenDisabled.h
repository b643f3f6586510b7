#pragma once

#include <QPalette>
#include <QWidget>

// A widget that only informs (a legend, a progress text) stays in its normal colours when its
// window or column is disabled around it: greyed out it could no longer be read.
inline void KeepColoursWhenDisabled(QWidget* widget) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                           QPalette::Text, QPalette::Button, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    widget->setPalette(palette);
}
