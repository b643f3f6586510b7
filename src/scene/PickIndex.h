#pragma once

#include "scene/Affine.h"
#include "scene/PickList.h"
#include "scene/Shapes.h"

#include <vector>

namespace korv::scene {

class Object;
class RepaintArea;

// What picking and partial repaints search: one entry with the bounds of each shown object that
// draws something, kept in the frame of its parent, and the frames of the objects that have
// children. Changes of the tree or of visibility rebuild it at the next pick; changes of one
// object's geometry only renew that object's entry (and the frames when it has children), so that
// the hover pick after moving a rubber band or a pan stays cheap.
class PickIndex {
public:
    void invalidate();
    void objectChanged(Object* object);

    // Hits of the pixel box, nearest first; worldToPixel maps world points to pixels.
    PickList pick(const Object& root, const Affine& worldToPixel, const Box& pixels);

    struct Placed {
        const Object* object;
        Affine parentToPixel;
    };
    // Drawing order from `from` up to, not including, `to`.
    struct Orders {
        unsigned from = 0;
        unsigned to = ~0u;
    };
    // The shown objects that draw something and may reach the area, in drawing order, each with
    // the map from its parent's frame to pixels.
    std::vector<Placed> reaching(const Object& root, const Affine& worldToPixel,
                                 const RepaintArea& area, Orders orders);
    // Where an object stands in drawing order; past every object when it is not shown.
    unsigned drawingOrder(const Object& root, const Object* object);
    // Which part of the picture a change of the object alters: none when it was not shown at the
    // last build, the changing part when it is drawn from `first` on, else the kept part. After a
    // change of the tree or of visibility, until the next build, always the kept part.
    enum class Part { Kept, Changing, None };
    Part partChangedBy(const Object& object, const Object* first) const;

private:
    struct Frame {
        const Object* owner;
        int parent; // -1 for the world
        float z;
    };
    struct Entry {
        Object* object;
        Box box; // in the parent's frame
        float z; // in the parent's frame
        float padPixels;
        int frame;
        unsigned order;
        bool empty;
        bool unbounded;
    };

    void bringUpToDate(const Object& root);
    void rebuild(const Object& root);
    void visit(Object& object, int parentFrame);
    void renewEntry(Object& object);
    // Frames are kept in tree order, so a parent is always renewed before its children.
    void renewFrames(std::size_t from = 0);
    bool current(const Object& object) const;
    // Each frame's map to pixels, composed parent by parent as drawing composes it, so that what
    // is searched lies exactly where it is drawn.
    std::vector<Affine> framesToPixel(const Affine& worldToPixel) const;
    static Box pixelBox(const Entry& entry, const Affine& parentToPixel) {
        return entry.box.mapped(parentToPixel).inflated(entry.padPixels);
    }

    std::vector<Frame> frames_;
    std::vector<Entry> entries_;
    std::vector<Object*> dirty_;
    unsigned generation_ = 1;
    unsigned nextOrder_ = 0;
    bool valid_ = false;
    bool framesDirty_ = false;
};

} // namespace korv::scene
