#pragma once

#include "platform/ToolDialog.h"

class QLineEdit;
class QPushButton;

// The project's heading: the project and the person in charge, free texts that the project data
// file stores and the processing report prints.
class TForm8 : public korv::ToolDialog {
public:
    explicit TForm8(QWidget* mainWindow);

    QLineEdit* Edit1; // "Projeto:"
    QLineEdit* Edit2; // "Responsável:"
    QPushButton* BitBtn1;
};
