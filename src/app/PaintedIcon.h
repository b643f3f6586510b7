#pragma once

#include <QIcon>
#include <QPainter>
#include <QSize>
#include <functional>

// An icon the program draws itself: `draw` paints, antialiased, on a transparent picture.
QIcon PaintedIcon(QSize size, const std::function<void(QPainter&)>& draw);
