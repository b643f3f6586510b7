/*
 * Keeps the flat lists that pick and reaching scan instead of walking the object tree. rebuild
 * visits shown objects depth-first, giving each a draw order and an entry slot, plus a frame when
 * it has children; generation_ marks which objects the last build saw. objectChanged queues a
 * shown object in dirty_, and each public query first calls bringUpToDate. That either rebuilds
 * after invalidate, or renews only the queued entries and, if a queued object owns a frame, every
 * frame's z. Entries keep boxes in their parent's frame, so pixel boxes are made per query from
 * framesToPixel.
 */
#include "scene/PickIndex.h"

#include "scene/Object.h"
#include "scene/RepaintArea.h"

#include <algorithm>

namespace korv::scene {

// Queued objects keep indexDirty_ set; while valid_ is false objectChanged queues nothing, and the
// next rebuild resets the flag on every object it visits.
void PickIndex::invalidate() {
    valid_ = false;
    dirty_.clear();
}

void PickIndex::objectChanged(Object* object) {
    // Objects the last build did not see have no entry to renew.
    if (!valid_ || !current(*object))
        return;
    if (object->ownFrame_ >= 0)
        framesDirty_ = true;
    // indexDirty_ keeps an object from being queued twice between queries.
    if (!object->indexDirty_) {
        object->indexDirty_ = true;
        dirty_.push_back(object);
    }
}

bool PickIndex::current(const Object& object) const {
    return object.indexGeneration_ == generation_;
}

std::vector<Affine> PickIndex::framesToPixel(const Affine& worldToPixel) const {
    std::vector<Affine> toPixel;
    toPixel.reserve(frames_.size());
    for (const Frame& frame : frames_) {
        // visit pushes a frame before those of its children, so a parent's map is already in
        // toPixel when a child's is composed.
        const Affine& parent = frame.parent < 0 ? worldToPixel : toPixel[frame.parent];
        toPixel.push_back(parent.after(ownTransform(*frame.owner)));
    }
    return toPixel;
}

PickList PickIndex::pick(const Object& root, const Affine& worldToPixel, const Box& pixels) {
    bringUpToDate(root);
    const std::vector<Affine> frameToPixel = framesToPixel(worldToPixel);

    struct Hit {
        Object* object;
        float z;
        unsigned order;
    };
    std::vector<Hit> hits;
    for (const Entry& e : entries_) {
        if (e.empty)
            continue;
        const Affine& parentToPixel = e.frame < 0 ? worldToPixel : frameToPixel[e.frame];
        // Unbounded entries skip the cheap box test and go straight to the exact shape test.
        if (!e.unbounded && !pixelBox(e, parentToPixel).meets(pixels))
            continue;
        if (!shapeMeets(*e.object, parentToPixel.after(ownTransform(*e.object)), pixels))
            continue;
        // Frame z already sums the z of every ancestor, and the entry's z adds the object's own z
        // and its shape's greatest z.
        const float frameZ = e.frame < 0 ? 0.0f : frames_[e.frame].z;
        hits.push_back({e.object, frameZ + e.z, e.order});
    }
    // Higher z first, and on equal z the later-drawn object first: hits (z 2, order 3), (z 1,
    // order 5), (z 1, order 9) come out as orders 3, 9, 5.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.z != b.z ? a.z > b.z : a.order > b.order;
    });
    PickList list;
    for (const Hit& hit : hits)
        list.append(hit.object);
    return list;
}

std::vector<PickIndex::Placed> PickIndex::reaching(const Object& root, const Affine& worldToPixel,
                                                   const RepaintArea& area, Orders orders) {
    bringUpToDate(root);
    const std::vector<Affine> frameToPixel = framesToPixel(worldToPixel);
    struct Near {
        unsigned order;
        Placed placed;
    };
    std::vector<Near> near;
    for (const Entry& e : entries_) {
        // The range is half-open: Orders{4, 7} keeps orders 4, 5 and 6.
        if (e.empty || e.order < orders.from || e.order >= orders.to)
            continue;
        const Affine& parentToPixel = e.frame < 0 ? worldToPixel : frameToPixel[e.frame];
        if (e.unbounded || area.mayTouch(pixelBox(e, parentToPixel)))
            near.push_back({e.order, {e.object, parentToPixel}});
    }
    // Entries made after the last build stand at the end, out of drawing order.
    const auto inOrder = [](const Near& a, const Near& b) { return a.order < b.order; };
    // renewEntry appends a slot when an object that had no bounds gains some, keeping its older
    // draw order, so sorting is needed only then.
    if (!std::is_sorted(near.begin(), near.end(), inOrder))
        std::sort(near.begin(), near.end(), inOrder);
    std::vector<Placed> placed;
    placed.reserve(near.size());
    for (const Near& n : near)
        placed.push_back(n.placed);
    return placed;
}

unsigned PickIndex::drawingOrder(const Object& root, const Object* object) {
    bringUpToDate(root);
    // ~0u lies past every order, so as orders.from it selects no entry and as orders.to it selects
    // every one.
    return object && current(*object) ? object->drawOrder_ : ~0u;
}

PickIndex::Part PickIndex::partChangedBy(const Object& object, const Object* first) const {
    if (!valid_)
        return Part::Kept;
    if (!current(object))
        return Part::None;
    // Changing only when the object is drawn at or after first; if first is null or was not shown,
    // the change falls in the kept part.
    return first && current(*first) && object.drawOrder_ >= first->drawOrder_ ? Part::Changing
                                                                              : Part::Kept;
}

void PickIndex::bringUpToDate(const Object& root) {
    // A rebuild renews every entry and frame, so the queue need not be walked.
    if (!valid_) {
        rebuild(root);
        return;
    }
    for (Object* object : dirty_) {
        // The flag is cleared before renewing so a later change can queue the object again.
        object->indexDirty_ = false;
        renewEntry(*object);
    }
    dirty_.clear();
    if (framesDirty_)
        renewFrames();
}

void PickIndex::rebuild(const Object& root) {
    // A new generation makes objects no longer reached read as not current, so their later changes
    // are ignored.
    ++generation_;
    frames_.clear();
    entries_.clear();
    dirty_.clear();
    nextOrder_ = 0;
    framesDirty_ = false;
    // An invisible root leaves the index empty but valid.
    if (root.visible())
        visit(const_cast<Object&>(root), -1);
    valid_ = true;
}

void PickIndex::visit(Object& object, int parentFrame) {
    object.indexGeneration_ = generation_;
    object.indexDirty_ = false;
    object.parentFrame_ = parentFrame;
    object.drawOrder_ = nextOrder_++;
    // entries_ was cleared, so an old slot would point into the new vector; renewEntry gives a
    // fresh slot.
    object.indexSlot_ = -1;
    object.ownFrame_ = -1;
    // The entry is made before the object's own frame exists, so it lies in the parent's frame, as
    // parentFrame_ says.
    renewEntry(object);
    if (object.children_.empty())
        return;
    const int frame = static_cast<int>(frames_.size());
    frames_.push_back({&object, parentFrame, 0.0f});
    object.ownFrame_ = frame;
    // This frame is the last one pushed, so only its z is computed here.
    renewFrames(frame);
    for (Object* child : object.children_)
        if (child->visible())
            visit(*child, frame);
}

void PickIndex::renewEntry(Object& object) {
    const auto bounds = shapeBounds(object);
    // Without bounds an existing entry is marked empty and keeps its slot for later reuse; an
    // object with no slot gets none.
    if (!bounds) {
        if (object.indexSlot_ >= 0)
            entries_[static_cast<std::size_t>(object.indexSlot_)].empty = true;
        return;
    }
    // The shape's box is mapped by the object's own transform into its parent's frame; its z adds
    // the shape's greatest z to the object's.
    const Entry entry{&object,
                      bounds->box.mapped(ownTransform(object)),
                      object.z() + bounds->maxZ,
                      bounds->padPixels,
                      object.parentFrame_,
                      object.drawOrder_,
                      false,
                      bounds->unbounded};
    if (object.indexSlot_ < 0) {
        object.indexSlot_ = static_cast<int>(entries_.size());
        entries_.push_back(entry);
    } else {
        entries_[static_cast<std::size_t>(object.indexSlot_)] = entry;
    }
}

// A changed owner's z shifts each frame below it, and those come later in the list, so renewing
// from `from` onward covers them.
void PickIndex::renewFrames(std::size_t from) {
    for (std::size_t i = from; i < frames_.size(); ++i) {
        Frame& frame = frames_[i];
        const float parentZ = frame.parent < 0 ? 0.0f : frames_[frame.parent].z;
        frame.z = parentZ + frame.owner->z();
    }
    framesDirty_ = false;
}

} // namespace korv::scene
