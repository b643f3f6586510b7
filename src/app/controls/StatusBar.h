#pragma once

#include <QStatusBar>

class QLabel;

// A status bar of two text panels: panel 0 of a fixed width, panel 1 taking the rest.
class TStatusBar : public QStatusBar {
public:
    TStatusBar(QWidget* parent, int firstPanelWidth);

    QString Panel(int index) const;
    void SetPanel(int index, const QString& text);

private:
    QLabel* panels[2];
};
