#pragma once

#include <QLineEdit>

class NumEditFilter;
class QLabel;

// An edit field of the property editor with its label above it; the label comes and goes with
// the field. A value field takes numbers only (NumEditFilter), the name field any text.
class TPropertyEdit : public QLineEdit {
public:
    enum Kind { Name, Value };
    TPropertyEdit(QWidget* parent, Kind kind);

    void setVisible(bool visible) override;
    // Value fields: whether a leading minus sign may be typed.
    void SetNegativesAllowed(bool allowed);

    QLabel* EditLabel;

private:
    NumEditFilter* filter = nullptr;
};
