/*
 * Draws a raised frame with its caption painted inside the contents area. The constructor adds
 * vertical centring to whatever alignment it is given.
 */
#include "app/controls/Panel.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent, const QString& caption, Qt::Alignment alignment)
    : QFrame(parent), caption(caption), alignment(alignment | Qt::AlignVCenter) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Panels hide what lies behind them, such as the pictures under the tool panels.
    setAutoFillBackground(true);
}

void TPanel::SetCaption(const QString& text) {
    if (text == caption)
        return;
    caption = text;
    // The size hint depends on the caption, so the layout is asked to query it again.
    updateGeometry();
    update();
}

QSize TPanel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // For example, a caption 60 pixels wide with a frame width of 1 and a font height of 14 gives
    // 70 by 18.
    return {metrics.horizontalAdvance(caption) + 2 * frameWidth() + 8,
            metrics.height() + 2 * frameWidth() + 4};
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption.isEmpty())
        return;
    QPainter painter(this);
    painter.drawText(contentsRect().adjusted(2, 0, -2, 0), int(alignment), caption);
}
