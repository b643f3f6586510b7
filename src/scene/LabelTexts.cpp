#include "scene/LabelTexts.h"

#include <QFontMetrics>
#include <QPainter>

namespace korv::scene {

namespace {

// Enough for the labels of a large model; beyond it the texts are laid out afresh.
constexpr int maxKept = 200000;

} // namespace

LabelTexts::LabelTexts() : font_(QStringLiteral("Sans Serif")) {
    font_.setStyleHint(QFont::SansSerif);
    font_.setPixelSize(10);
    ascent_ = QFontMetrics(font_).ascent();
}

void LabelTexts::draw(QPainter& painter, const QPointF& baselineStart, const QString& text) {
    auto it = laidOut_.find(text);
    if (it == laidOut_.end()) {
        if (laidOut_.size() >= maxKept)
            laidOut_.clear();
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font_);
        it = laidOut_.insert(text, laidOut);
    }
    painter.setFont(font_);
    // Static texts are placed by their top-left corner.
    painter.drawStaticText(QPointF(baselineStart.x(), baselineStart.y() - ascent_), *it);
}

} // namespace korv::scene
