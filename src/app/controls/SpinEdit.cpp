#include "app/controls/SpinEdit.h"

#include <QLineEdit>

TSpinEdit::TSpinEdit(QWidget* parent, int minimum, int maximum, int value) : QSpinBox(parent) {
    setRange(minimum, maximum);
    setValue(value);
    setSingleStep(1);
    lineEdit()->setReadOnly(true);
}
