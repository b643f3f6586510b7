/*
 * Builds the property editor's fields, each with a label made under the same parent. Only a value
 * field starts at "0" and gets a NumEditFilter, so SetNegativesAllowed leaves the name field
 * alone.
 */
#include "editing/PropertyEdit.h"

#include "model/NumericEdit.h"

#include <QLabel>

TPropertyEdit::TPropertyEdit(QWidget* parent, Kind kind)
    : QLineEdit(parent), EditLabel(new QLabel(parent)) {
    if (kind == Value) {
        setText("0");
        filter = new NumEditFilter(this, true);
    }
}

void TPropertyEdit::setVisible(bool visible) {
    QLineEdit::setVisible(visible);
    EditLabel->setVisible(visible);
}

void TPropertyEdit::SetNegativesAllowed(bool allowed) {
    if (filter)
        filter->setNoNegatives(!allowed);
}
