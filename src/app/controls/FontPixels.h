#pragma once

#include <QFont>
#include <QWidget>

// The windows are laid out in pixels, so their texts are sized in pixels too.
inline void SetFontPixels(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}
