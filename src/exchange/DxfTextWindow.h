#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The DXF text window: shows the DXF drawing as text, one DXF line per line, and saves it, with
// whatever the user changed in it, to a file chosen when a mouse button is released over the text.
class TForm10 : public QDialog {
public:
    explicit TForm10(QWidget* mainWindow);

    // Asks for a file name and writes the text to it; Cancel writes nothing.
    void saveTextToFile();

    QPlainTextEdit* drawingText;
    QPushButton* confirmButton; // "Confirma"
    QPushButton* cancelButton;  // "Cancela"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
