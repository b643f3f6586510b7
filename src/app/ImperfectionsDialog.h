#pragma once

#include "app/controls/Tagged.h"

#include <QDialog>
#include <QRadioButton>

class QPushButton;
class TSpinEdit;

using TRadioButton = Tagged<QRadioButton>;

// Random nodal imperfections: a percentage of the longest bar, the kind of imperfection, and a
// random direction drawn on "Confirma" and shown in the caption. Nothing else reads them.
class TForm11 : public QDialog {
public:
    explicit TForm11(QWidget* mainWindow);

    // Caption := the Tag of the radio button clicked.
    void RadioButton1Click(TRadioButton* sender);
    // Draws a unit direction at random; caption := "x - y".
    void SpeedButton1Click();

    TSpinEdit* SpinEdit1;
    QPushButton* SpeedButton1;
    TRadioButton* RadioButton1; // "Local"
    TRadioButton* RadioButton2; // "Global"
    TRadioButton* RadioButton3; // "Geral"
};
