#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>

class QPainter;

namespace korv::scene {

// Short texts of the direct layers (node and bar numbers, axis names) in the 10-pixel sans font.
// Each text is laid out once and kept, since the same numbers are drawn at every redraw.
class LabelTexts {
public:
    LabelTexts();
    // Draws the text with its baseline starting at the point.
    void draw(QPainter& painter, const QPointF& baselineStart, const QString& text);

private:
    QFont font_;
    int ascent_ = 0;
    QHash<QString, QStaticText> laidOut_;
};

} // namespace korv::scene
