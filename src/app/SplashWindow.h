#pragma once

#include <QWidget>

class QLabel;

// The splash window: one picture in a borderless white window, shown on top of the main window
// while the program starts.
class TForm4 : public QWidget {
public:
    TForm4(QWidget* mainWindow, const QString& startDir);

    QLabel* Image1;
};
