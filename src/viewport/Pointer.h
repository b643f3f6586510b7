#pragma once

#include <QPoint>
#include <QVector3D>

class TForm1;
class QMouseEvent;

// Small shared pieces of the viewport's mouse handling.

// The shift state of a right-button drag: the right button alone, no key and no other button.
bool RightButtonAlone(const QMouseEvent& event);
// The pan offset: model coordinates are world coordinates minus this.
QVector3D PanOffset(const TForm1& form);
QVector3D WorldAt(const TForm1& form, const QPoint& pixel);
QVector3D HoverPoint(const TForm1& form);
void SetHoverPoint(TForm1& form, const QVector3D& point);
void ResetLineBase(TForm1& form);
// The pick rectangle has its first corner, or has none; its outline shows while it has.
void SetRectangleStarted(TForm1& form, bool started);
