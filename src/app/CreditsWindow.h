#pragma once

#include "platform/ToolDialog.h"

class QLabel;

// The credits window: the program's picture, what it is, who made it and what it is built on.
// The two click areas lie over the lines that name the libraries and open their web sites.
class TForm7 : public korv::ToolDialog {
public:
    TForm7(QWidget* mainWindow, const QString& startDir);

    static constexpr const char* QtSite = "https://www.qt.io";
    static constexpr const char* EigenSite = "https://eigen.tuxfamily.org";

    QLabel* Image1;
    QWidget* Image2; // over the line naming Qt
    QWidget* Image3; // over the line naming Eigen

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* qtLine;
    QLabel* eigenLine;
};
