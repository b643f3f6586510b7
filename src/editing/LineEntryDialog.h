#pragma once

#include <QDialog>
#include <QLineEdit>

class QLabel;
class QPushButton;
class TForm1;

// A numeric field (negative numbers allowed) with its caption on its left; the caption comes and
// goes with the field.
class TLabeledEdit : public QLineEdit {
public:
    TLabeledEdit(QWidget* parent, QLabel* label);
    void setVisible(bool visible) override;

    QLabel* EditLabel;

protected:
    // Typed characters go through the numeric key filter; Esc, Enter and Tab are not characters
    // to filter and go on to the dialog.
    void keyPressEvent(QKeyEvent* event) override;
};

// The line entry dialog: bars drawn from typed coordinates, one segment after another, each
// starting where the last one ended. It stays open until cancelled or closed.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(TForm1* mainWindow);
    ~TForm3() override;

    // Caption "Nós do Elemento" and the four fields labelled for the two end points.
    void ShowNodesOfElement();

    void drawSegment(); // "Confirma": draws the segment
    void cancelEntry(); // "Cancela", also Esc and the close box

    TLabeledEdit* startXField; // X of the start point
    TLabeledEdit* startYField; // Y of the start point
    TLabeledEdit* endXField;   // X of the end point
    TLabeledEdit* endYField;   // Y of the end point
    QPushButton* confirmButton;
    QPushButton* cancelButton;

    // Esc and the close box end here.
    void reject() override;

private:
    TForm1* mainWindow;
};

extern TForm3* Form3;
