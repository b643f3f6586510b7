#pragma once

#include <QSpinBox>

// A count control whose value changes only by its arrows (buttons, arrow keys, wheel), one step at
// a time; its text cannot be typed over.
class TSpinEdit : public QSpinBox {
public:
    TSpinEdit(QWidget* parent, int minimum, int maximum, int value);
};
