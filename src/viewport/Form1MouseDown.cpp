// Clicks in the viewport: the points of the line tools and the two corners of a rectangle pick.
#include "app/Form1.h"

#include "scene/Lines.h"
#include "scene/Viewer.h"
#include "viewport/Layers.h"
#include "viewport/Pointer.h"
#include "viewport/Recolour.h"

#include <QMouseEvent>
#include <QToolButton>

namespace {

// The first point of a line: the snapped hover point when a snap is on, else the click.
void StartLine(TForm1& form, const QVector3D& click) {
    const bool snapping = form.modes.snap == SnapMode::Grid || form.modes.snap == SnapMode::Node;
    const QVector3D start = snapping ? HoverPoint(form) : click - PanOffset(form);
    form.LineBase->setVertex(0, start);
    form.LineBase->setVertex(1, start);
    form.modes.lineStarted = true;
}

// "Linha": the second click draws the segment up to the hover point of the last move.
void LinePoint(TForm1& form, const QVector3D& click) {
    form.LineBase->setColor(form.ElementColor);
    if (!form.modes.lineStarted) {
        StartLine(form, click);
        return;
    }
    form.NodeLine(0);
    ResetLineBase(form);
    form.modes.lineStarted = false;
}

// "PLinha": every further click draws a segment, and the next one starts where it ended.
void PolylinePoint(TForm1& form, const QVector3D& click) {
    form.LineBase->setColor(form.ElementColor);
    if (!form.modes.lineStarted) {
        StartLine(form, click);
        return;
    }
    form.NodeLine(2);
    form.LineBase->setVertex(0, form.LineBase->vertex(1));
}

// The second corner: the nodes and bars inside the rectangle become the selection, or join it
// with Shift. Labels, symbols, axes and grid are out of the way during the pick.
void PickRectangle(TForm1& form, const QMouseEvent& event) {
    ColourSelection(form, form.NodeColor, form.ElementColor);
    HideLayersForPick(form);
    form.NewPick = form.GLSceneViewer->pick(QPoint(form.PickRect.Left, form.PickRect.Top),
                                            QPoint(form.PickRect.Right, form.PickRect.Bottom));
    ShowLayersFromControls(form);
    const bool adding = event.modifiers() == Qt::ShiftModifier && event.buttons() == Qt::LeftButton;
    if (adding && form.Selection) {
        for (int i = 0; i < form.NewPick->count(); ++i)
            if (!form.Selection->contains(form.NewPick->hit(i)))
                form.Selection->append(form.NewPick->hit(i));
    } else {
        form.Selection = *form.NewPick;
    }
    ColourSelection(form, SelectionRed, SelectionRed);
}

} // namespace

// Every press here is the user's own: the double click that closes a file dialog over the
// viewport ends in the dialog, its release included, so none is swallowed after Open or Save.
void TForm1::clickInViewport(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || modes.view == View::Results)
        return;
    const QPoint pixel = event->position().toPoint();
    const bool gridSnap = modes.snap == SnapMode::Grid;
    const QVector3D click = gridSnap ? HoverPoint(*this) + PanOffset(*this) : WorldAt(*this, pixel);
    ClickX = click.x();
    ClickY = click.y();
    ClickZ = click.z();
    for (int i = 0; i < ZRect->vertexCount(); ++i)
        ZRect->setVertex(i, click);

    if (modes.tool == DrawingTool::Line)
        LinePoint(*this, click);
    if (modes.tool == DrawingTool::Polyline)
        PolylinePoint(*this, click);

    if (modes.rectangleStarted) {
        PickRectangle(*this, *event);
    } else {
        PickRect.Left = gridSnap ? SnapPixX : pixel.x();
        PickRect.Top = gridSnap ? SnapPixY : pixel.y();
    }
    if (modes.tool == DrawingTool::Pick)
        SetRectangleStarted(*this, !modes.rectangleStarted);
}
