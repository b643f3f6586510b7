#pragma once

#include "scene/Shapes.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPair>

#include <array>

class QPainter;

namespace korv::scene {

// Short texts of the direct layers (node and bar numbers, axis names) in the 10-pixel sans font.
// Each text is drawn once per colour into a small picture that later redraws only copy: a model
// shows the same thousands of numbers at every redraw. Texts land on whole pixels.
class LabelTexts {
public:
    LabelTexts();
    // Draws the text with its baseline starting at the point.
    void draw(QPainter& painter, const QPointF& baselineStart, const QString& text,
              const QColor& color);
    // A pixel box that holds whatever the text drawn from this baseline start covers. It comes
    // from the font's extremes instead of the text's own picture, so that the many texts far from
    // a small repaint cost no look-up.
    Box reach(const QPointF& baselineStart, const QString& text) const;
    // The room the text takes from its first character that is not a blank to the end of its
    // advance, and from the font's ascent above the baseline to its descent below: where a
    // neighbouring text would crowd it. Worked out from the characters' advances, without a
    // look-up of the text.
    Box room(const QPointF& baselineStart, const QString& text) const;

private:
    struct Picture {
        QImage image;   // null for texts of blanks only
        QPoint topLeft; // from the baseline start
    };
    const Picture& picture(const QString& text, const QColor& color);

    QFont font_;
    // The font's extremes, with room for glyphs that overhang them or come from another font.
    double widest_;
    double above_;
    double below_;
    double overhang_;
    std::array<double, 256> advances_; // of the Latin-1 characters
    QHash<QPair<QString, QRgb>, Picture> pictures_;
};

} // namespace korv::scene
