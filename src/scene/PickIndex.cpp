#include "scene/PickIndex.h"

#include "scene/Object.h"

#include <algorithm>

namespace korv::scene {

void PickIndex::invalidate() {
    valid_ = false;
    dirty_.clear();
}

void PickIndex::objectChanged(Object* object) {
    if (!valid_ || !current(*object))
        return;
    if (object->ownFrame_ >= 0)
        framesDirty_ = true;
    if (!object->indexDirty_) {
        object->indexDirty_ = true;
        dirty_.push_back(object);
    }
}

bool PickIndex::current(const Object& object) const {
    return object.indexGeneration_ == generation_;
}

PickList PickIndex::pick(const Object& root, const Affine& worldToPixel, const Box& pixels) {
    bringUpToDate(root);
    std::vector<Affine> frameToPixel;
    frameToPixel.reserve(frames_.size());
    for (const Frame& frame : frames_)
        frameToPixel.push_back(worldToPixel.after(frame.toWorld));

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
        if (!e.unbounded && !e.box.mapped(parentToPixel).inflated(e.padPixels).meets(pixels))
            continue;
        if (!shapeMeets(*e.object, parentToPixel.after(ownTransform(*e.object)), pixels))
            continue;
        const float frameZ = e.frame < 0 ? 0.0f : frames_[e.frame].z;
        hits.push_back({e.object, frameZ + e.z, e.order});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.z != b.z ? a.z > b.z : a.order > b.order;
    });
    PickList list;
    for (const Hit& hit : hits)
        list.append(hit.object);
    return list;
}

void PickIndex::bringUpToDate(const Object& root) {
    if (!valid_) {
        rebuild(root);
        return;
    }
    for (Object* object : dirty_) {
        object->indexDirty_ = false;
        renewEntry(*object);
    }
    dirty_.clear();
    if (framesDirty_)
        renewFrames();
}

void PickIndex::rebuild(const Object& root) {
    ++generation_;
    frames_.clear();
    entries_.clear();
    dirty_.clear();
    nextOrder_ = 0;
    framesDirty_ = false;
    if (root.visible())
        visit(const_cast<Object&>(root), -1);
    valid_ = true;
}

void PickIndex::visit(Object& object, int parentFrame) {
    object.indexGeneration_ = generation_;
    object.indexDirty_ = false;
    object.parentFrame_ = parentFrame;
    object.drawOrder_ = nextOrder_++;
    object.indexSlot_ = -1;
    object.ownFrame_ = -1;
    renewEntry(object);
    if (object.children_.empty())
        return;
    const int frame = static_cast<int>(frames_.size());
    frames_.push_back({&object, parentFrame, {}, 0.0f});
    object.ownFrame_ = frame;
    renewFrames(frame);
    for (Object* child : object.children_)
        if (child->visible())
            visit(*child, frame);
}

void PickIndex::renewEntry(Object& object) {
    const auto bounds = shapeBounds(object);
    if (!bounds) {
        if (object.indexSlot_ >= 0)
            entries_[static_cast<std::size_t>(object.indexSlot_)].empty = true;
        return;
    }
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

void PickIndex::renewFrames(std::size_t from) {
    for (std::size_t i = from; i < frames_.size(); ++i) {
        Frame& frame = frames_[i];
        const Affine parent = frame.parent < 0 ? Affine{} : frames_[frame.parent].toWorld;
        const float parentZ = frame.parent < 0 ? 0.0f : frames_[frame.parent].z;
        frame.toWorld = parent.after(ownTransform(*frame.owner));
        frame.z = parentZ + frame.owner->z();
    }
    framesDirty_ = false;
}

} // namespace korv::scene
