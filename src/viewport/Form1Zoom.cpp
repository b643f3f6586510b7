// Stepped zoom, wheel zoom and zoom to fit.
#include "app/Form1.h"

#include "app/controls/Panel.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "platform/Command.h"
#include "scene/Group.h"
#include "scene/Viewer.h"
#include "viewport/Connections.h"
#include "viewport/EventHook.h"
#include "viewport/Recolour.h"
#include "viewport/ZoomStep.h"

#include <QAction>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int WheelNotch = 120;

void EmptySelection(TForm1& form) {
    if (form.Selection)
        form.Selection->clear();
}

} // namespace

void TForm1::SFactor() {
    ZoomStep = ZoomStepFor(GLSceneViewer->camera().SceneScale);
}

void TForm1::ScaleRefresh() {
    GLSceneViewer->setSceneScale(float(GLSceneViewer->camera().SceneScale + ZoomStep));
    RescaleModel(*this);
}

void TForm1::zoomIn() {
    EmptySelection(*this);
    SFactor();
    ScaleRefresh();
}

void TForm1::zoomOut() {
    EmptySelection(*this);
    SFactor();
    ZoomStep = -ZoomStep;
    ScaleRefresh();
}

void TForm1::zoomAll() {
    EmptySelection(*this);
    const int count = NodeList->Count();
    if (count == 0)
        return;
    float xMin = (*NodeList)[0]->x(), xMax = xMin;
    float yMin = (*NodeList)[0]->y(), yMax = yMin;
    for (int i = 1; i < count; ++i) {
        const TNode* node = (*NodeList)[i];
        xMin = std::min(xMin, node->x());
        xMax = std::max(xMax, node->x());
        yMin = std::min(yMin, node->y());
        yMax = std::max(yMax, node->y());
    }
    const QVector3D a = GLSceneViewer->screenToWorld(QPointF(0, GLSceneViewer->height()));
    const QVector3D b = GLSceneViewer->screenToWorld(QPointF(GLSceneViewer->width(), 0));
    const float dx = xMax - xMin;
    const float dy = yMax - yMin;
    DirectGroup->setX(-xMin - dx / 2);
    DirectGroup->setY(-yMin - dy / 2);
    // Nodes that all coincide have no extent to fit: they are only centred, like a single node.
    if (dx == 0.0f && dy == 0.0f)
        return;
    // All nodes on one vertical (or horizontal) line: that direction does not limit the zoom.
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    const float rx = dx == 0.0f ? unlimited : std::abs((a.x() - b.x()) / dx / 1.2f);
    const float ry = dy == 0.0f ? unlimited : std::abs((a.y() - b.y()) / dy / 1.2f);
    ZoomStep = std::min(rx, ry);
    GLSceneViewer->setSceneScale(float(GLSceneViewer->camera().SceneScale * ZoomStep));
    RescaleModel(*this);
}

void TForm1::prepareWheelZoom(const QPointF& globalPosition) {
    SnapPixX = 0;
    SnapPixY = 0;
    const QWidget* under = childAt(mapFromGlobal(globalPosition).toPoint());
    if (under && (under == viewerPanel || viewerPanel->isAncestorOf(under)))
        SFactor();
    else
        ZoomStep = 0;
}

void TForm1::wheelZoomTowards() {
    ScaleRefresh();
}

void TForm1::wheelZoomAway() {
    if (double(GLSceneViewer->camera().SceneScale) <= 0.01)
        return;
    // Away from the user is always outwards, also for the second notch of one message.
    ZoomStep = -std::abs(ZoomStep);
    ScaleRefresh();
}

void ConnectZoom(TForm1& form) {
    form.zoomAllAction = new QAction("Zoom_All", &form);
    form.zoomInAction = new QAction("Zoom_In", &form);
    form.zoomOutAction = new QAction("Zoom_Out", &form);
    korv::connectCommand(form.zoomAllAction, &QAction::triggered, &form, &TForm1::zoomAll);
    korv::connectCommand(form.zoomInAction, &QAction::triggered, &form, &TForm1::zoomIn);
    korv::connectCommand(form.zoomOutAction, &QAction::triggered, &form, &TForm1::zoomOut);

    // Wheel messages that no control of the window took reach the window itself. The turn is
    // spent in whole notches; a part of a notch waits for the next message.
    auto rest = std::make_shared<int>(0);
    EventHook::Install(&form, QEvent::Wheel, [&form, rest](QEvent* event) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        form.prepareWheelZoom(wheel->globalPosition());
        *rest += wheel->angleDelta().y();
        while (std::abs(*rest) >= WheelNotch) {
            if (*rest < 0) {
                *rest += WheelNotch;
                form.wheelZoomTowards();
            } else {
                *rest -= WheelNotch;
                form.wheelZoomAway();
            }
        }
        return true;
    });
}
