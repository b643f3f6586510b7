#pragma once

#include <QDialog>
#include <QRadioButton>

class QPushButton;
class TSpinEdit;

using TRadioButton = QRadioButton;

// Random nodal imperfections: a percentage of the longest bar, the kind of imperfection, and a
// random direction drawn on "Confirma" and shown in the caption. Nothing else reads them.
class TForm11 : public QDialog {
public:
    explicit TForm11(QWidget* mainWindow);

    // Caption := the number of the kind clicked: 0 "Local", 1 "Global", 2 "Geral".
    void showKindInCaption(int kind);
    // Draws a unit direction at random; caption := "x - y".
    void drawRandomDirection();

    TSpinEdit* percentageSelector;
    QPushButton* confirmButton;
    TRadioButton* localButton;   // "Local"
    TRadioButton* globalButton;  // "Global"
    TRadioButton* generalButton; // "Geral"
};
