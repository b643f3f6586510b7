/*
 * Wraps a resizable content widget, laid out by an AlignLayout, in a frameless scroll area with no
 * horizontal bar.
 */
#include "app/controls/ScrollBox.h"

#include "app/controls/AlignLayout.h"

#include <QScrollBar>

#include <algorithm>

TScrollBox::TScrollBox(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    auto* controls = new QWidget;
    new AlignLayout(controls);
    setWidget(controls);
}

void TScrollBox::fitContent() {
    QWidget* controls = widget();
    const int stacked = controls->layout()->sizeHint().height();
    controls->setMinimumHeight(stacked);
    // The content is at least as tall as the viewport, so a short stack still fills the box.
    controls->resize(controls->width(), std::max(stacked, viewport()->height()));
}
