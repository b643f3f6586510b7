/*
 * Gives the mouse handlers a single way to read and write the form's viewport state: the hover
 * point, the pan offset, the rubber band line and the pick rectangle flag.
 */
#include "viewport/Pointer.h"

#include "app/Form1.h"
#include "scene/Group.h"
#include "scene/Lines.h"
#include "scene/Viewer.h"

#include <QMouseEvent>
#include <QToolButton>

bool RightButtonAlone(const QMouseEvent& event) {
    return event.buttons() == Qt::RightButton && event.modifiers() == Qt::NoModifier;
}

QVector3D PanOffset(const TForm1& form) {
    return form.DirectGroup->position();
}

QVector3D WorldAt(const TForm1& form, const QPoint& pixel) {
    // The result is in world coordinates. Subtract PanOffset to get model coordinates.
    return form.GLSceneViewer->screenToWorld(QPointF(pixel));
}

QVector3D HoverPoint(const TForm1& form) {
    return {form.HoverX, form.HoverY, form.HoverZ};
}

void SetHoverPoint(TForm1& form, const QVector3D& point) {
    form.HoverX = point.x();
    form.HoverY = point.y();
    form.HoverZ = point.z();
}

void ResetLineBase(TForm1& form) {
    // Putting both vertices at the origin collapses the rubber band line to a single point.
    form.LineBase->setVertex(0, QVector3D());
    form.LineBase->setVertex(1, QVector3D());
}

void SetRectangleStarted(TForm1& form, bool started) {
    // The flag and the outline's visibility are set together, so the outline shows exactly while a
    // first corner exists.
    form.modes.rectangleStarted = started;
    form.ZRect->setVisible(started);
}
