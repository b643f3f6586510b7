// Pointer moves over the viewport: coordinate readout, hover information, rubber band, pick
// outline, panning with the right button, and grid or node snapping.
#include "app/Form1.h"

#include "app/controls/StatusBar.h"
#include "model/Element.h"
#include "model/LoadSymbols.h"
#include "model/Lookups.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "scene/Group.h"
#include "scene/Lines.h"
#include "scene/Viewer.h"
#include "viewport/CursorOverlayPixels.h"
#include "viewport/GridMath.h"
#include "viewport/Pointer.h"
#include "viewport/StatusTexts.h"
#include "viewport/ViewerPixels.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <cmath>

using korv::scene::Kind;
using korv::scene::Object;
using korv::scene::PickList;

namespace {

// What the status bar says about the object nearest under the pointer: the load names of a load
// plane or of a nodal load line, the material and section of a bar; nothing for anything else.
QString HoverInformation(const TForm1& form, const QPoint& pixel) {
    const PickList hits = form.GLSceneViewer->pick(pixel - QPoint(1, 1), pixel + QPoint(1, 1));
    const Object* nearest = hits.isEmpty() ? nullptr : hits.hit(0);
    if (!nearest)
        return {};
    if (const QStringList* loads = LoadNamesShownBy(*nearest))
        return loads->join(',');
    if (nearest->kind() == Kind::Element) {
        const int k = FindObject(*ElementList, nearest);
        return k < 0 ? QString() : BarHoverText((*ElementList)[k]->RWMat, (*ElementList)[k]->RWSec);
    }
    return {};
}

// The pick outline follows the pointer: vertex 1 (current X, first Y), vertex 2 the current
// corner, vertex 3 (first X, current Y).
void StretchOutline(TForm1& form, const QVector3D& corner) {
    korv::scene::Lines* outline = form.ZRect;
    outline->setVertex(1, QVector3D(corner.x(), outline->vertex(1).y(), corner.z()));
    outline->setVertex(2, corner);
    outline->setVertex(3, QVector3D(outline->vertex(3).x(), corner.y(), corner.z()));
}

void ShowCoordinates(TForm1& form) {
    form.StatusBar->SetPanel(0, CoordinateText(form.HoverX, form.HoverY));
}

// The rubber band of a line tool ends at the hover point once the line has its first point.
void FollowWithRubberBand(TForm1& form) {
    if (!form.modes.lineTool())
        return;
    form.LineBase->setColor(form.ElementColor);
    if (form.modes.lineStarted)
        form.LineBase->setVertex(1, HoverPoint(form));
}

// The pick corner, the outline and the readout go to the snapped hover point at its pixel.
void ShowSnappedPoint(TForm1& form, const QPoint& pixel) {
    form.PickRect.Right = pixel.x();
    form.PickRect.Bottom = pixel.y();
    StretchOutline(form, HoverPoint(form) + PanOffset(form));
    ShowCoordinates(form);
}

// The system pointer goes onto the snapped pixel, and the overlay with it.
void MovePointerTo(TForm1& form, const QPoint& pixel) {
    form.GLSceneViewer->movePointer(pixel);
    form.CursorX = pixel.x();
    form.CursorY = pixel.y();
}

void NoSnap(TForm1& form, const QPoint& pixel) {
    form.SnapPixX = form.CursorX = pixel.x();
    form.SnapPixY = form.CursorY = pixel.y();
}

// The model moves with the pointer by as much as the pointer moved since the last event.
void PanTo(TForm1& form, const QPoint& pixel) {
    form.SnapPixX = 0;
    form.SnapPixY = 0;
    const QVector3D shift = WorldAt(form, pixel) - WorldAt(form, {form.CursorX, form.CursorY});
    SetRectangleStarted(form, false);
    form.GLSceneViewer->movePicture(*form.DirectGroup, QVector3D(form.DirectGroup->x() + shift.x(),
                                                                 form.DirectGroup->y() + shift.y(),
                                                                 form.DirectGroup->z()));
}

// The overlay stays on its grid point until the pointer has moved half a spacing away from it in
// X or in Y; then it lands on the grid point nearest to the pointer.
void GridSnap(TForm1& form, const QPoint& pixel, double gx, double gy) {
    const QVector3D anchor = WorldAt(form, {form.SnapPixX, form.SnapPixY});
    const QVector3D pointer = WorldAt(form, pixel);
    const double dx = std::abs(double(anchor.x()) - pointer.x());
    const double dy = std::abs(double(anchor.y()) - pointer.y());
    const QVector3D pan = PanOffset(form);
    const QVector3D model = pointer - pan;
    const QVector3D nearest(float(SnapToGrid(model.x(), gx) + pan.x()),
                            float(SnapToGrid(model.y(), gy) + pan.y()), pan.z());
    const QPoint nearestPixel = PixelOfWorld(*form.GLSceneViewer, nearest);
    bool renewed = false;
    if (dx >= gx / 2) {
        form.SnapPixX = nearestPixel.x();
        renewed = true;
    }
    if (dy >= gy / 2) {
        form.SnapPixY = nearestPixel.y();
        renewed = true;
    }
    const QPoint snapPixel(form.SnapPixX, form.SnapPixY);
    if (renewed)
        MovePointerTo(form, snapPixel);
    const QVector3D hover = WorldAt(form, snapPixel) - pan;
    SetHoverPoint(form, QVector3D(float(SnapToGrid(hover.x(), gx)),
                                  float(SnapToGrid(hover.y(), gy)), hover.z()));
    ShowSnappedPoint(form, snapPixel);
    FollowWithRubberBand(form);
}

struct SnapTarget {
    const Object* node = nullptr;
    QPoint pixel;
};

// Of the nodes whose drawn discs reach into the 10 x 10 pixel square around the pointer, the one
// drawn on the pixel nearest to it; among equally near ones the first in the pick list. Nearest,
// not first: the pointer is then put on that pixel, and the move this makes must find the same
// node, or the pointer would walk from node to node where nodes lie closer than the square.
SnapTarget NearestNode(const TForm1& form, const QPoint& pixel) {
    const PickList hits = form.GLSceneViewer->pick(pixel - QPoint(5, 5), pixel + QPoint(5, 5));
    const QVector3D pan = PanOffset(form);
    SnapTarget nearest;
    int nearestDistance = 0;
    for (int i = 0; i < hits.count(); ++i) {
        const Object* hit = hits.hit(i);
        if (!hit || hit->kind() != Kind::Node)
            continue;
        const QPoint nodePixel = PixelOfWorld(*form.GLSceneViewer, hit->position() + pan);
        const QPoint offset = nodePixel - pixel;
        const int distance = QPoint::dotProduct(offset, offset);
        if (!nearest.node || distance < nearestDistance) {
            nearest = {hit, nodePixel};
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The nearest node pulls the overlay, the pointer and the hover point onto itself.
void NodeSnap(TForm1& form, const QPoint& pixel) {
    const auto [node, nodePixel] = NearestNode(form, pixel);
    if (!node) {
        NoSnap(form, pixel);
        return;
    }
    SetHoverPoint(form, node->position());
    form.SnapPixX = nodePixel.x();
    form.SnapPixY = nodePixel.y();
    MovePointerTo(form, nodePixel);
    ShowSnappedPoint(form, nodePixel);
    if (form.modes.lineTool()) {
        form.LineBase->setColor(form.ElementColor);
        if (!form.modes.lineStarted)
            form.LineBase->setVertex(0, node->position());
        form.LineBase->setVertex(1, node->position());
    }
}

void EditViewMove(TForm1& form, const QPoint& pixel, bool panning) {
    form.StatusBar->SetPanel(1, HoverInformation(form, pixel));
    const QVector3D world = WorldAt(form, pixel);
    form.PickRect.Right = pixel.x();
    form.PickRect.Bottom = pixel.y();
    StretchOutline(form, world);
    SetHoverPoint(form, world - PanOffset(form));
    ShowCoordinates(form);
    FollowWithRubberBand(form);
    if (panning)
        PanTo(form, pixel);

    // Snapping serves the drawing tools only.
    const bool mayAttract = !panning && form.modes.tool != DrawingTool::Pick;
    const double perPixel = form.GLSceneViewer->unitsPerPixel();
    const double gx = DrawnGridSpacing(GridSpacing(form.GridXX->text()), perPixel);
    const double gy = DrawnGridSpacing(GridSpacing(form.GridYY->text()), perPixel);
    if (mayAttract && form.modes.snap == SnapMode::Grid && gx * gy != 0)
        GridSnap(form, pixel, gx, gy);
    else if (mayAttract && form.modes.snap == SnapMode::Node)
        NodeSnap(form, pixel);
    else
        NoSnap(form, pixel);
    form.StatusBar->repaint();
}

} // namespace

void TForm1::followPointer(QMouseEvent* event) {
    const QPoint pixel = event->position().toPoint();
    GridXX->setReadOnly(true);
    GridYY->setReadOnly(true);
    const bool panning = RightButtonAlone(*event);
    const QRegion overlayWas = CursorOverlayPixels(*this);
    if (modes.view == View::Results) {
        if (panning)
            PanTo(*this, pixel);
        CursorX = pixel.x();
        CursorY = pixel.y();
    } else {
        EditViewMove(*this, pixel, panning);
    }
    GLSceneViewer->update(overlayWas + CursorOverlayPixels(*this));
}
