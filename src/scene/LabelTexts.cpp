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
}

void LabelTexts::draw(QPainter& painter, const QPointF& baselineStart, const QString& text,
                      const QColor& color) {
    const Picture& p = picture(text, color);
    if (p.image.isNull())
        return;
    const QPoint origin(int(std::lround(baselineStart.x())), int(std::lround(baselineStart.y())));
    painter.drawImage(origin + p.topLeft, p.image);
}

const LabelTexts::Picture& LabelTexts::picture(const QString& text, const QColor& color) {
    const auto key = qMakePair(text, color.rgb());
    auto it = pictures_.find(key);
    if (it != pictures_.end())
        return *it;
    if (pictures_.size() >= maxKept)
        pictures_.clear();
    Picture p;
    const QRect bounds = QFontMetrics(font_).boundingRect(text).adjusted(-1, -1, 1, 1);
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
