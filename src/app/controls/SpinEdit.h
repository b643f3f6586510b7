#pragma once

#include <QSpinBox>

// A whole number within a range, stepped by the arrows (buttons, arrow keys, wheel) one at a time.
// Some take their value from their arrows only; the others take typed text too.
class TSpinEdit : public QSpinBox {
public:
    enum class Entry { ArrowsOnly, Typed };

    TSpinEdit(QWidget* parent, int minimum, int maximum, int value,
              Entry entry = Entry::ArrowsOnly);

    // The number the box shows, held within the range: a text that is not a whole number, such as
    // an emptied box, counts as the lowest value.
    int shownValue() const;
};
