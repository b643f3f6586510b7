/*
 * Paints an icon into a transparent pixmap of the given size through the caller's drawing
 * function.
 */
#include "app/PaintedIcon.h"

#include <QPixmap>

QIcon PaintedIcon(QSize size, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}
