#pragma once

#include "platform/ToolDialog.h"

struct ProjectHeading;
class QLineEdit;
class QPushButton;

// The project's heading: the project and the person in charge. The texts need no confirmation:
// however the dialog closes, they go back to the window's heading. A text that the project files
// cannot store keeps the dialog open, with a message, and the heading as it was.
class TForm8 : public korv::ToolDialog {
public:
    TForm8(QWidget* mainWindow, ProjectHeading& heading);

    // Shows the window's heading, then opens.
    void editHeading();
    void done(int result) override;

    QLineEdit* projectField; // "Projeto:"
    QLineEdit* personField;  // "Responsável:"
    QPushButton* confirmButton;

private:
    ProjectHeading& heading;
};
