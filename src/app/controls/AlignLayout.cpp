/*
 * A QLayout that docks each child against the top, bottom, left or right edge of its parent, or
 * lets it fill what is left as client. Each entry keeps its alignment and an extent: the height
 * for top and bottom, the width for left and right. The extent is taken from the widget's size
 * when it is docked and refreshed by SetHeight and SetWidth. setGeometry carves up the rectangle
 * in a fixed order: top items in docking order, bottom items from the last docked, then left
 * items, then right items from the last docked. Each client item gets whatever remains, and hidden
 * items take no space. SetAlign creates the layout on the parent the first time it is needed.
 */
#include "app/controls/AlignLayout.h"

#include <QWidget>
#include <algorithm>

namespace {

bool vertical(TAlign align) {
    return align == TAlign::alTop || align == TAlign::alBottom;
}

int naturalExtent(QWidget* control, TAlign align) {
    // WA_Resized is set once resize has been called explicitly; without it the size hint is used,
    // and an invalid hint (−1, −1) is clamped to 0.
    const QSize size = control->testAttribute(Qt::WA_Resized)
                           ? control->size()
                           : control->sizeHint().expandedTo({0, 0});
    return vertical(align) ? size.height() : size.width();
}

// If the parent already has a different kind of layout, the cast gives null and the callers do
// nothing.
AlignLayout* layoutOf(QWidget* control, bool create = false) {
    QWidget* parent = control->parentWidget();
    if (!parent)
        return nullptr;
    // Constructing the layout installs it on the parent.
    if (!parent->layout() && create)
        return new AlignLayout(parent);
    return dynamic_cast<AlignLayout*>(parent->layout());
}

} // namespace

AlignLayout::AlignLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// Only the layout items are deleted; the widgets stay with their parent.
AlignLayout::~AlignLayout() {
    for (const Docked& d : docked)
        delete d.item;
}

AlignLayout::Docked* AlignLayout::find(QWidget* control) {
    for (Docked& d : docked)
        if (d.item->widget() == control)
            return &d;
    return nullptr;
}

void AlignLayout::dock(QWidget* control, TAlign align) {
    // Re-docking on the same axis keeps the extent: a title moved from top to bottom keeps its 18.
    // Moving from top to left reads the width instead.
    if (Docked* d = find(control)) {
        if (vertical(d->align) != vertical(align))
            d->extent = naturalExtent(control, align);
        d->align = align;
    } else {
        addChildWidget(control);
        docked.append({new QWidgetItem(control), align, naturalExtent(control, align)});
    }
    invalidate();
}

// This does nothing for a control that is not docked yet, which is why setting a size before
// SetAlign still works: dock reads the resized size.
void AlignLayout::keepExtent(QWidget* control) {
    if (Docked* d = find(control)) {
        d->extent = vertical(d->align) ? control->height() : control->width();
        invalidate();
    }
}

void AlignLayout::addItem(QLayoutItem* item) {
    // Items added through the generic QLayout API are docked as client with no extent.
    docked.append({item, TAlign::alClient, 0});
    invalidate();
}

QLayoutItem* AlignLayout::itemAt(int index) const {
    return index >= 0 && index < docked.size() ? docked[index].item : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index) {
    if (index < 0 || index >= docked.size())
        return nullptr;
    QLayoutItem* item = docked.takeAt(index).item;
    invalidate();
    return item;
}

int AlignLayout::count() const {
    return int(docked.size());
}

// Edge extents are summed along their own axis, and the largest client hint is added. Top 18 plus
// bottom 20 with a client hint of 100×50 gives 100×88. The cross-axis sizes of edge items are
// ignored.
QSize AlignLayout::sizeHint() const {
    int width = 0, height = 0, clientWidth = 0, clientHeight = 0;
    for (const Docked& d : docked) {
        if (d.item->isEmpty())
            continue;
        if (d.align == TAlign::alClient) {
            clientWidth = std::max(clientWidth, d.item->sizeHint().width());
            clientHeight = std::max(clientHeight, d.item->sizeHint().height());
        } else if (vertical(d.align)) {
            height += d.extent;
        } else {
            width += d.extent;
        }
    }
    return {width + clientWidth, height + clientHeight};
}

QSize AlignLayout::minimumSize() const {
    // Reports no minimum, so the parent can be shrunk freely.
    return {0, 0};
}

void AlignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    QRect space = contentsRect();
    auto visible = [](const Docked& d) { return !d.item->isEmpty(); };
    for (const Docked& d : docked)
        if (visible(d) && d.align == TAlign::alTop) {
            d.item->widget()->setGeometry(space.left(), space.top(), space.width(), d.extent);
            space.setTop(space.top() + d.extent);
        }
    for (auto d = docked.crbegin(); d != docked.crend(); ++d)
        if (visible(*d) && d->align == TAlign::alBottom) {
            // QRect's bottom is inclusive. With space 0–199 and extent 20, the bottom becomes 179
            // and the widget spans 180–199.
            space.setBottom(space.bottom() - d->extent);
            d->item->widget()->setGeometry(space.left(), space.bottom() + 1, space.width(),
                                           d->extent);
        }
    for (const Docked& d : docked)
        if (visible(d) && d.align == TAlign::alLeft) {
            d.item->widget()->setGeometry(space.left(), space.top(), d.extent, space.height());
            space.setLeft(space.left() + d.extent);
        }
    for (auto d = docked.crbegin(); d != docked.crend(); ++d)
        if (visible(*d) && d->align == TAlign::alRight) {
            // The right edge is inclusive too, hence the + 1 for the widget's left side.
            space.setRight(space.right() - d->extent);
            d->item->widget()->setGeometry(space.right() + 1, space.top(), d->extent,
                                           space.height());
        }
    // Every client item gets the same remaining rectangle, so several client items overlap.
    for (const Docked& d : docked)
        if (visible(d) && d.align == TAlign::alClient)
            d.item->widget()->setGeometry(space);
}

void SetAlign(QWidget* control, TAlign align) {
    if (AlignLayout* layout = layoutOf(control, true))
        layout->dock(control, align);
}

void SetHeight(QWidget* control, int height) {
    // The widget is resized first so that keepExtent can read the new height.
    control->resize(control->width(), height);
    if (AlignLayout* layout = layoutOf(control))
        layout->keepExtent(control);
}

void SetWidth(QWidget* control, int width) {
    control->resize(width, control->height());
    if (AlignLayout* layout = layoutOf(control))
        layout->keepExtent(control);
}
