/*
 * Builds two sunken plain-text labels that Panel and SetPanel read and write by index.
 */
#include "app/controls/StatusBar.h"

#include <QLabel>

TStatusBar::TStatusBar(QWidget* parent, int firstPanelWidth) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (QLabel*& panel : panels) {
        panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
    }
    panels[0]->setFixedWidth(firstPanelWidth);
    addWidget(panels[0]);
    // A stretch factor of 1 lets panel 1 take all the width that panel 0 leaves.
    addWidget(panels[1], 1);
}

QString TStatusBar::Panel(int index) const {
    return panels[index]->text();
}

void TStatusBar::SetPanel(int index, const QString& text) {
    panels[index]->setText(text);
}
