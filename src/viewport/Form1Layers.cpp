// The grid, the axes, the number labels, the background schemes and the View items.
#include "app/Form1.h"

#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "model/NumericEdit.h"
#include "model/TextOut.h"
#include "platform/Command.h"
#include "scene/DirectLayer.h"
#include "scene/FetchAhead.h"
#include "scene/Group.h"
#include "scene/Viewer.h"
#include "viewport/Connections.h"
#include "viewport/EventHook.h"
#include "viewport/GridMath.h"
#include "viewport/Layers.h"
#include "viewport/Recolour.h"
#include "viewport/StatusTexts.h"

#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <utility>

using korv::scene::Color;
using korv::scene::DirectCanvas;
using korv::scene::fetchAhead;
using korv::scene::fetchContentsAhead;
using korv::scene::Object;
using korv::scene::stepsAhead;

namespace {

// A background scheme: viewport background (0x00BBGGRR) and the colours drawn over it.
struct Scheme {
    quint32 back;
    TRGBAlfa fore;
    Color element;
    Color node;
};

// Packs the palette's window colour with red in the low byte and blue in bits 16 to 23, the layout
// that Scheme::back uses.
quint32 WindowFaceColour() {
    const QColor face = QApplication::palette().color(QPalette::Window);
    return quint32(face.red()) | quint32(face.green()) << 8 | quint32(face.blue()) << 16;
}

// Tag 1 is a black background with white fore and element colours and a node colour of its own.
// Tag 2 uses the window face colour. Every other tag, 0 included, is white.
Scheme SchemeOf(int tag) {
    const TRGBAlfa black(0, 0, 0, 1);
    const Color grey{0.4f, 0.4f, 0.4f, 1.0f};
    const Color blackNode{0.0f, 0.0f, 0.0f, 1.0f};
    switch (tag) {
    case 1:
        return {0x000000, TRGBAlfa(1, 1, 1, 1), {1, 1, 1, 1}, {1, 1, 0, 1}};
    case 2:
        return {WindowFaceColour(), black, grey, blackNode};
    default:
        return {0xFFFFFF, black, grey, blackNode};
    }
}

bool SameColour(const TRGBAlfa& a, const TRGBAlfa& b) {
    return a.R == b.R && a.G == b.G && a.B == b.B && a.Alfa == b.Alfa;
}

// Reads the low byte as red. For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
QColor FromBGR(quint32 colour) {
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

} // namespace

// Pairs each View menu item with the layer it shows. showViewItemLayer and ConnectLayers both walk
// this list.
std::array<std::pair<TMenuItem*, Object*>, 9> ViewLayers(const TForm1& form) {
    return {{{form.showNodesItem, form.Nodes},
             {form.showBarsItem, form.Elements},
             {form.showNodeNumbersItem, form.NNumber},
             {form.showBarNumbersItem, form.ENumber},
             {form.showSupportsItem, form.Vinculacao},
             {form.showHingesItem, form.Rotula},
             {form.showNodalLoadsItem, form.NLoad},
             {form.showDistributedLoadsItem, form.DLoad},
             {form.showBarOrientationItem, form.MemberOrientation}}};
}

void TForm1::drawGrid(DirectCanvas& canvas) {
    // a is the world point under the bottom-left pixel and b the one under the top-right pixel, so
    // a.x < b.x and a.y < b.y.
    const QVector3D a = GLSceneViewer->screenToWorld(QPointF(0, GLSceneViewer->height()));
    const QVector3D b = GLSceneViewer->screenToWorld(QPointF(GLSceneViewer->width(), 0));
    ForeColor.GLColor(canvas);
    canvas.setPointSize(1);
    const double perPixel = GLSceneViewer->unitsPerPixel();
    // The drawn spacing depends on the units per pixel as well as on the spacing typed in the
    // field.
    const double gx = DrawnGridSpacing(GridSpacing(GridXX->text()), perPixel);
    const double gy = DrawnGridSpacing(GridSpacing(GridYY->text()), perPixel);
    // The visible span is shifted by DirectGroup's position before the indices are taken, and the
    // points are drawn at whole multiples of the spacing.
    const GridIndexRange columns =
        GridIndices(double(a.x()) - DirectGroup->x(), double(b.x()) - DirectGroup->x(), gx);
    const GridIndexRange rows =
        GridIndices(double(a.y()) - DirectGroup->y(), double(b.y()) - DirectGroup->y(), gy);
    // One point per column and row pair, so the work grows with columns times rows.
    for (qint64 i = columns.first; i <= columns.last; ++i)
        for (qint64 j = rows.first; j <= rows.last; ++j)
            canvas.drawPoint(QVector3D(float(double(i) * gx), float(double(j) * gy), a.z()));
}

// Both axes run 3 units from the origin, X red and Y green, with their letters at 3.5, just past
// the ends.
void TForm1::drawAxes(DirectCanvas& canvas) {
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
    canvas.setColor(red);
    GLTextOut(canvas, "X", BitmapHelvetica10, 1, 3.5, 0, 0);
    canvas.setColor(green);
    GLTextOut(canvas, "Y", BitmapHelvetica10, 1, 0, 3.5, 0);
    canvas.setLineWidth(1.25f);
    canvas.setColor(red);
    canvas.drawLine(QVector3D(0, 0, 0), QVector3D(3, 0, 0));
    canvas.setColor(green);
    canvas.drawLine(QVector3D(0, 0, 0), QVector3D(0, 3, 0));
}

// The labels show list positions plus one, not the stored numbers. A label needs its node's or
// bar's position only, and the loops ask for those a few steps ahead.
void TForm1::drawNodeNumbers(DirectCanvas& canvas) {
    ForeColor.GLColor(canvas);
    const double scale = GLSceneViewer->camera().SceneScale;
    const int count = NodeList->Count();
    for (int i = 0; i < count; ++i) {
        // A node's position is a field of its scene object.
        if (i + stepsAhead < count)
            fetchAhead<Object>(*(*NodeList)[i + stepsAhead]);
        const TNode* node = (*NodeList)[i];
        GLTextOut(canvas, NumberLabel(i + 1), BitmapHelvetica10, scale, node->x(), node->y(), 0);
    }
}

void TForm1::drawBarNumbers(DirectCanvas& canvas) {
    canvas.setColor({0, 0, 1, 1});
    const double scale = GLSceneViewer->camera().SceneScale;
    // A bar's vertices lie apart from it: they can be asked for once the bar has come.
    const int count = ElementList->Count();
    for (int i = 0; i < count; ++i) {
        // Two stages: the vertex array 2 * stepsAhead ahead, then its contents stepsAhead ahead,
        // so both have been asked for by the time the loop reaches the bar.
        if (i + 2 * stepsAhead < count)
            fetchAhead((*ElementList)[i + 2 * stepsAhead]->vertices());
        if (i + stepsAhead < count)
            fetchContentsAhead((*ElementList)[i + stepsAhead]->vertices());
        const TElement* bar = (*ElementList)[i];
        const QVector3D start = bar->vertex(0);
        const QVector3D end = bar->vertex(1);
        // The label sits at the bar's midpoint, with the sum taken in double.
        GLTextOut(canvas, NumberLabel(i + 1), BitmapHelvetica10, scale,
                  (double(start.x()) + end.x()) / 2, (double(start.y()) + end.y()) / 2, 0);
    }
}

// The scheme already in use is left alone (choosing it again does nothing).
void TForm1::useBackground(int schemeIndex) {
    const Scheme scheme = SchemeOf(schemeIndex);
    // The scheme's item in Backgrounds is checked even when the early return below follows.
    Backgrounds->actions().at(schemeIndex)->setChecked(true);
    if (scheme.back == BackColor && SameColour(scheme.fore, ForeColor) &&
        scheme.element == ElementColor && scheme.node == NodeColor)
        return;
    BackColor = scheme.back;
    ForeColor = scheme.fore;
    ElementColor = scheme.element;
    NodeColor = scheme.node;
    // The viewer gets the new background, and setBackgroundColor repaints it.
    GLSceneViewer->setBackgroundColor(FromBGR(BackColor));
    RescaleModel(*this);
    ColourSelection(*this, SelectionRed, SelectionRed);
}

// Matches the triggering item's layer to the item's check. An item not found in ViewLayers changes
// nothing.
void TForm1::showViewItemLayer(TMenuItem* sender) {
    for (const auto& [item, layer] : ViewLayers(*this))
        if (item == sender)
            layer->setVisible(item->isChecked());
}

void TForm1::showOrHideGrid() {
    XYGrid->setVisible(gridButton->isChecked());
    SnapPixX = 0;
    SnapPixY = 0;
    // repaint draws at once rather than on a later turn of the event loop.
    GLSceneViewer->repaint();
    // Grid snapping never stays on with the grid hidden.
    if (!gridButton->isChecked())
        gridSnapButton->setChecked(false);
}

void TForm1::showOrHideAxes() {
    Axes->setVisible(axesButton->isChecked());
}

void TForm1::showOrHideCursor() {
    // The cursor overlay is drawn from the window's state rather than the scene, so toggling it
    // needs an explicit repaint.
    GLSceneViewer->repaint();
}

void TForm1::redrawGridSpacing() {
    redrawPump->start();
}

namespace {

// The layers that stand in the way of a pick, each with whether its control shows it.
std::array<std::pair<Object*, bool>, 9> PickObstacles(const TForm1& form) {
    // Unlike ViewLayers, this list holds the axes and the grid with their buttons, and leaves out
    // nodes and bars, which stay as they are.
    return {{{form.NNumber, form.showNodeNumbersItem->isChecked()},
             {form.ENumber, form.showBarNumbersItem->isChecked()},
             {form.NLoad, form.showNodalLoadsItem->isChecked()},
             {form.DLoad, form.showDistributedLoadsItem->isChecked()},
             {form.Vinculacao, form.showSupportsItem->isChecked()},
             {form.Rotula, form.showHingesItem->isChecked()},
             {form.Axes, form.axesButton->isChecked()},
             {form.XYGrid, form.gridButton->isChecked()},
             {form.MemberOrientation, form.showBarOrientationItem->isChecked()}}};
}

} // namespace

// Hides all nine obstacles whatever their controls say. ShowLayersFromControls restores them from
// the controls, not from the visibility they had before.
void HideLayersForPick(TForm1& form) {
    for (const auto& obstacle : PickObstacles(form))
        obstacle.first->setVisible(false);
}

void ShowLayersFromControls(TForm1& form) {
    for (const auto& [layer, shown] : PickObstacles(form))
        layer->setVisible(shown);
}

void ConnectLayers(TForm1& form) {
    // The four drawn layers call back into the form on each render, so the form must outlive them.
    form.XYGrid->setRender([&form](DirectCanvas& canvas) { form.drawGrid(canvas); });
    form.Axes->setRender([&form](DirectCanvas& canvas) { form.drawAxes(canvas); });
    form.NNumber->setRender([&form](DirectCanvas& canvas) { form.drawNodeNumbers(canvas); });
    form.ENumber->setRender([&form](DirectCanvas& canvas) { form.drawBarNumbers(canvas); });
    form.NNumber->setDrawsTextsOnly(true);
    form.ENumber->setDrawsTextsOnly(true);

    for (const auto& [item, layer] : ViewLayers(form))
        korv::connectCommand(item, &QAction::triggered, &form,
                             [&form, item = item] { form.showViewItemLayer(item); });
    const TMenuItem* schemes[] = {form.whiteBackgroundItem, form.blackBackgroundItem,
                                  form.windowBackgroundItem};
    // Item i selects scheme i: 0 white, 1 black, 2 window, matching SchemeOf's tags, where 0 falls
    // to its default.
    for (int i = 0; i < 3; ++i)
        korv::connectCommand(schemes[i], &QAction::triggered, &form,
                             [&form, i] { form.useBackground(i); });

    korv::connectCommand(form.gridButton, &QToolButton::clicked, &form, &TForm1::showOrHideGrid);
    korv::connectCommand(form.axesButton, &QToolButton::clicked, &form, &TForm1::showOrHideAxes);
    korv::connectCommand(form.cursorButton, &QToolButton::clicked, &form,
                         &TForm1::showOrHideCursor);

    for (QLineEdit* field : {form.GridXX, form.GridYY}) {
        new NumEditFilter(field, true);
        // textChanged also fires on programmatic setText, so any change to a spacing field
        // restarts the redraw.
        korv::connectCommand(field, &QLineEdit::textChanged, &form, &TForm1::redrawGridSpacing);
        // A click makes the field editable until the pointer next moves over the viewport.
        EventHook::Install(field, QEvent::MouseButtonPress, [field](QEvent*) {
            field->setReadOnly(false);
            // Returning false lets the press reach the field itself, so the click still places the
            // caret.
            return false;
        });
    }
}
