#pragma once

#include <QObject>

class QLineEdit;

// The keystroke filter of every numeric field: backspace, digits, one decimal point and, where
// negatives are allowed, one leading minus pass; any other character becomes the null
// character, which discards it. Fields other than line edits are left alone.
void NumKeyPress(QObject* field, QChar& key, bool noNegatives);

// An emptied numeric field shows "0".
void NumChange(QObject* field);

// Binds both to a line edit: its typed characters go through NumKeyPress and every change of its
// text through NumChange. The no-negatives flag can be changed later.
class NumEditFilter : public QObject {
    Q_OBJECT
public:
    NumEditFilter(QLineEdit* field, bool noNegatives);
    void setNoNegatives(bool noNegatives) { refuseNegatives = noNegatives; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool refuseNegatives;
};
