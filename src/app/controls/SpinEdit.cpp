/*
 * Sets up a QSpinBox whose text is read-only for arrows-only entry.
 */
#include "app/controls/SpinEdit.h"

#include <QLineEdit>

#include <algorithm>

TSpinEdit::TSpinEdit(QWidget* parent, int minimum, int maximum, int value, Entry entry)
    : QSpinBox(parent) {
    setRange(minimum, maximum);
    // The value is set after setRange so that it is not clipped to the default range of 0 to 99.
    setValue(value);
    setSingleStep(1);
    lineEdit()->setReadOnly(entry == Entry::ArrowsOnly);
}

int TSpinEdit::shownValue() const {
    bool whole = false;
    const int typed = cleanText().toInt(&whole);
    // For example, with a range of 1 to 10, the text "25" gives 10 and an empty text gives 1.
    return whole ? std::clamp(typed, minimum(), maximum()) : minimum();
}
