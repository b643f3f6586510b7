#pragma once

#include "scene/Color.h"

#include <QPointF>
#include <QString>
#include <QVector3D>

namespace korv::scene {

// What a direct layer's render callback draws with. Points are given in the layer's own frame
// (its position and scale and those of its ancestors apply); sizes and offsets are in pixels.
class DirectCanvas {
public:
    virtual ~DirectCanvas() = default;

    virtual void setColor(const Color& color) = 0;
    // Square points of this many pixels (1 at the start of each render).
    virtual void setPointSize(float pixels) = 0;
    // Line width in pixels (1 at the start of each render).
    virtual void setLineWidth(float pixels) = 0;

    virtual void drawPoint(const QVector3D& point) = 0;
    virtual void drawLine(const QVector3D& from, const QVector3D& to) = 0;
    // A short text in the 10-pixel sans font, its baseline starting at the pixel of the point
    // moved by the offset (pixels, x right, y up). A text that would overlap one the layer has
    // drawn before in the same frame is left out, so that crowded labels stay readable.
    virtual void drawText(const QVector3D& point, const QString& text,
                          const QPointF& pixelOffset = QPointF()) = 0;
};

} // namespace korv::scene
