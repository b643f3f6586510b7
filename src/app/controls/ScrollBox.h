#pragma once

#include <QScrollArea>

// A box whose controls, docked to its top one below the other, scroll up and down when the box is
// shorter than they are; as long as they fit, no scroll bar shows. Controls are made children of
// content(), and fitContent() follows each change of the controls shown or of their heights.
class TScrollBox : public QScrollArea {
public:
    explicit TScrollBox(QWidget* parent);

    QWidget* content() const { return widget(); }
    // The scroll range made to reach the last control shown, and no further.
    void fitContent();
};
