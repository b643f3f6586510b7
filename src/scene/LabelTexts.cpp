/*
 * Draws short texts by copying pictures cached by text and colour, and works out their boxes from
 * font metrics read once in the constructor. reach() bounds a text by the widest glyph and room()
 * by per-character advances; neither looks in the cache, which is emptied whole once it holds
 * maxKept pictures.
 */
#include "scene/LabelTexts.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace korv::scene {

namespace {

// Enough for the numbers of a large model in a few colours; beyond it pictures are made afresh.
constexpr int maxKept = 200000;

} // namespace

LabelTexts::LabelTexts() : font_(QStringLiteral("Sans Serif")) {
    font_.setStyleHint(QFont::SansSerif);
    font_.setPixelSize(10);
    const QFontMetrics metrics(font_);
    widest_ = metrics.maxWidth();
    above_ = metrics.ascent();
    below_ = metrics.descent();
    // overhang_ is the pixel size, 10, added on every side of the box reach() gives.
    overhang_ = font_.pixelSize();
    const QFontMetricsF exact(font_);
    // The first 256 code points are measured once, so room() makes a QFontMetricsF only for
    // characters beyond them.
    for (std::size_t c = 0; c < advances_.size(); ++c)
        advances_[c] = exact.horizontalAdvance(QChar(char16_t(c)));
}

void LabelTexts::draw(QPainter& painter, const QPointF& baselineStart, const QString& text,
                      const QColor& color) {
    const Picture& p = picture(text, color);
    if (p.image.isNull())
        return;
    const QPoint origin(int(std::lround(baselineStart.x())), int(std::lround(baselineStart.y())));
    painter.drawImage(origin + p.topLeft, p.image);
}

Box LabelTexts::reach(const QPointF& baselineStart, const QString& text) const {
    const double x = baselineStart.x(), y = baselineStart.y();
    return Box{x, y - above_, x + text.size() * widest_, y + below_}.inflated(overhang_);
}

Box LabelTexts::room(const QPointF& baselineStart, const QString& text) const {
    double lead = 0, advance = 0;
    bool blanks = true;
    for (const QChar c : text) {
        const double width = c.unicode() < advances_.size()
                                 ? advances_[c.unicode()]
                                 : QFontMetricsF(font_).horizontalAdvance(c);
        advance += width;
        // lead stops growing at the first non-blank: for "  12" it is the width of the two spaces,
        // so the box starts at the 1.
        blanks = blanks && c == u' ';
        if (blanks)
            lead = advance;
    }
    const double x = baselineStart.x(), y = baselineStart.y();
    return Box{x + lead, y - above_, x + advance, y + below_};
}

const LabelTexts::Picture& LabelTexts::picture(const QString& text, const QColor& color) {
    const auto key = qMakePair(text, color.rgb());
    auto it = pictures_.find(key);
    if (it != pictures_.end())
        return *it;
    if (pictures_.size() >= maxKept)
        pictures_.clear();
    Picture p;
    // A pixel of margin around the font's bounding rectangle; topLeft keeps its offset from the
    // baseline start.
    const QRect bounds = QFontMetrics(font_).boundingRect(text).adjusted(-1, -1, 1, 1);
    // A text of blanks only is cached as a null picture, which draw() skips.
    if (!text.trimmed().isEmpty() && !bounds.isEmpty()) {
        p.topLeft = bounds.topLeft();
        p.image = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        p.image.fill(Qt::transparent);
        QPainter painter(&p.image);
        painter.setFont(font_);
        painter.setPen(color);
        painter.drawText(-bounds.topLeft(), text);
    }
    return *pictures_.insert(key, p);
}

} // namespace korv::scene
