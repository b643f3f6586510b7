#pragma once

#include "scene/Affine.h"
#include "scene/DirectCanvas.h"
#include "scene/LabelRoom.h"

#include <QColor>

class QPainter;

namespace korv::scene {

class RepaintArea;

// A direct layer's drawing, mapped from the layer's frame to pixels. Points, lines and texts that
// cannot reach the repainted area are left out: a layer draws thousands of them at every frame.
// A text that would crowd one the layer has already drawn in this frame is left out too.
class PaintCanvas : public DirectCanvas {
public:
    PaintCanvas(QPainter& painter, const Affine& toPixel, const RepaintArea& area,
                const Box& viewport);

    void setColor(const Color& color) override { color_ = color.toQColor(); }
    void setPointSize(float pixels) override { pointSize_ = pixels; }
    void setLineWidth(float pixels) override { lineWidth_ = pixels; }
    void drawPoint(const QVector3D& point) override;
    void drawLine(const QVector3D& from, const QVector3D& to) override;
    void drawText(const QVector3D& point, const QString& text, const QPointF& offset) override;

private:
    QPainter& painter_;
    Affine toPixel_;
    const RepaintArea& area_;
    LabelRoom room_;
    QColor color_ = Qt::white;
    float pointSize_ = 1.0f;
    float lineWidth_ = 1.0f;
};

} // namespace korv::scene
