/*
 * Maintains the scene tree: parent links, ordered child lists that give the drawing order, and
 * deletion of owned children. Changes to visibility, placement and structure are passed to the
 * scene held by the root, if any. A shared tracker pointer is cleared when the object dies.
 */
#include "scene/Object.h"

#include "scene/PickIndex.h"
#include "scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace korv::scene {

Object::Object(Kind kind) : kind_(kind) {}

Object::~Object() {
    // Children go first, then the object leaves its parent, and the tracker is nulled so its
    // holders see the object gone.
    deleteChildren();
    detachFromParent();
    if (tracker_)
        *tracker_ = nullptr;
}

void Object::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    structureChanged();
}

bool Object::shown() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->visible_)
            return false;
    return true;
}

void Object::setParent(Object* parent) {
    if (parent)
        parent->addChild(this);
    else
        detachFromParent();
}

int Object::indexOf(const Object* child) const {
    return child && child->parent_ == this ? child->index() : -1;
}

int Object::index() const {
    if (!parent_)
        return -1;
    const std::vector<Object*>& siblings = parent_->children_;
    const auto hint = static_cast<std::size_t>(indexHint_);
    // The hint counts only while it still points at this object; otherwise a linear search renews
    // it, and an object absent from its parent's list gives -1.
    if (indexHint_ >= 0 && hint < siblings.size() && siblings[hint] == this)
        return indexHint_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end())
        return -1;
    indexHint_ = static_cast<int>(it - siblings.begin());
    return indexHint_;
}

Object* Object::addChild(Object* child) {
    return insertChild(childCount(), child);
}

Object* Object::insertChild(int index, Object* child) {
    assert(child && child != this);
    // Moving a child later within one parent: its own removal shifts the target down, so in [A, B,
    // C, D] moving B to 3 gives [A, C, B, D].
    if (child->parent_ == this && child->index() < index)
        --index;
    child->detachFromParent();
    index = std::clamp(index, 0, childCount());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->indexHint_ = index;
    // Reported on the new parent, so its scene learns of the arrival; the detach above already
    // told the old one.
    structureChanged();
    return child;
}

void Object::moveChild(int from, int to) {
    Object* moving = child(from);
    children_.erase(children_.begin() + from);
    // The target is clamped to the list without the moving child.
    to = std::clamp(to, 0, childCount());
    children_.insert(children_.begin() + to, moving);
    structureChanged();
}

std::unique_ptr<Object> Object::takeChild(int index) {
    Object* taken = child(index);
    assert(!taken->heldByOwner_);
    taken->detachFromParent();
    return std::unique_ptr<Object>(taken);
}

void Object::detachAll(const std::vector<Object*>& objects) {
    // Below this many, searching from the end for each costs less than a pass over all children.
    constexpr std::size_t onePassFrom = 16;
    std::unordered_map<Object*, std::vector<Object*>> leaving;
    for (Object* object : objects)
        if (object->parent_)
            leaving[object->parent_].push_back(object);
    for (auto& [parent, children] : leaving) {
        // Under 16 leaving one parent, each detaches with its own search; from 16 on, their
        // parent_ is cleared and one erase_if pass keeps only the children still pointing at this
        // parent.
        if (children.size() < onePassFrom) {
            for (Object* child : children)
                child->detachFromParent();
            continue;
        }
        parent->structureChanged();
        for (Object* child : children)
            child->parent_ = nullptr;
        std::erase_if(parent->children_,
                      [parent = parent](const Object* child) { return child->parent_ != parent; });
    }
}

void Object::deleteChildren() {
    while (!children_.empty()) {
        // Deleting the last child takes it out of children_ through its destructor, so the loop
        // advances; a part held by its owner is only detached.
        Object* last = children_.back();
        if (last->heldByOwner_)
            last->detachFromParent();
        else
            delete last;
    }
}

void Object::setPosition(const QVector3D& position) {
    if (position_ == position)
        return;
    position_ = position;
    geometryChanged();
}

void Object::setScale(float scaleX, float scaleY) {
    if (scaleX_ == scaleX && scaleY_ == scaleY)
        return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    geometryChanged();
}

void Object::setLeastScale(float scale) {
    if (leastScale_ == scale)
        return;
    leastScale_ = scale;
    appearanceChanged();
}

Scene* Object::scene() const {
    const Object* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->rootScene_;
}

void Object::geometryChanged() {
    if (Scene* s = scene())
        s->objectChanged(this);
}

void Object::appearanceChanged() {
    if (Scene* s = scene())
        s->appearanceChanged(*this);
}

void Object::structureChanged() {
    if (Scene* s = scene())
        s->structureChanged();
}

void Object::detachFromParent() {
    if (!parent_)
        return;
    structureChanged();
    // Searched from the end: children are mostly deleted last first (deleteChildren).
    auto& siblings = parent_->children_;
    // base() - 1 is the forward iterator for the element the reverse search found.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent_ = nullptr;
}

const std::shared_ptr<Object*>& Object::tracker() const {
    // Made on first request, pointing at this object.
    if (!tracker_)
        tracker_ = std::make_shared<Object*>(const_cast<Object*>(this));
    return tracker_;
}

} // namespace korv::scene
