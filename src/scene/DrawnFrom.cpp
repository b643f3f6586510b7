#include "scene/DrawnFrom.h"

#include "scene/Object.h"
#include "scene/Shapes.h"

#include <cmath>

namespace korv::scene {

namespace {

// Antialiasing reaches about a pixel past an outline; a pixel more allows for rounding.
constexpr double edgeSpill = 2.0;

class Covered {
public:
    explicit Covered(const QRect& viewport) : viewport_(viewport) {}

    // The object and what it holds, when it is visible.
    void add(const Object& object, const Affine& parentToPixel) {
        if (!object.visible())
            return;
        const Affine toPixel = parentToPixel.after(ownTransform(object));
        if (const auto bounds = shapeBounds(object))
            addShape(*bounds, toPixel);
        for (const Object* child : object.children())
            add(*child, toPixel);
    }
    const QRegion& region() const { return region_; }

private:
    void addShape(const ShapeBounds& bounds, const Affine& toPixel) {
        if (bounds.unbounded) {
            region_ = viewport_;
            return;
        }
        const Box box = bounds.box.mapped(toPixel).inflated(bounds.padPixels + edgeSpill);
        const QRect pixels(QPoint(int(std::floor(box.x0)), int(std::floor(box.y0))),
                           QPoint(int(std::ceil(box.x1)), int(std::ceil(box.y1))));
        region_ += pixels & viewport_;
    }

    QRect viewport_;
    QRegion region_;
};

// The map from the object's own frame to pixels.
Affine frameToPixel(const Object& object, const Affine& worldToPixel) {
    const Object* parent = object.parent();
    const Affine parentToPixel = parent ? frameToPixel(*parent, worldToPixel) : worldToPixel;
    return parentToPixel.after(ownTransform(object));
}

} // namespace

QRegion pixelsDrawnFrom(const Object& first, const Affine& worldToPixel, const QRect& viewport) {
    Covered covered(viewport);
    if (!first.parent())
        covered.add(first, worldToPixel);
    // `first` with what it holds, then the siblings drawn after it and after each of its
    // ancestors.
    for (const Object* object = &first; object->parent(); object = object->parent()) {
        const Object& parent = *object->parent();
        if (!parent.shown())
            continue;
        const Affine parentToPixel = frameToPixel(parent, worldToPixel);
        for (int i = object->index() + (object == &first ? 0 : 1); i < parent.childCount(); ++i)
            covered.add(*parent.child(i), parentToPixel);
    }
    return covered.region();
}

} // namespace korv::scene
