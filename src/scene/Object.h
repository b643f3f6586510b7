#pragma once

#include "scene/Kind.h"

#include <QString>
#include <QVector3D>
#include <memory>
#include <vector>

namespace korv::scene {

class Scene;

// A node of the scene tree. A parent owns its children, in an order that is the drawing order:
// the position of a child in the list is meaningful and can be chosen. Deleting an object takes
// it out of its parent and deletes its children. An object without parent belongs to whoever
// created it until it is given one. A part held by another object (a member of it) is never owned
// by its parent: deleting the parent only lets such a child go.
//
// The position and scale place the object's own frame in its parent's frame: a point p of the
// object (a line vertex, the centre of a sphere is (0, 0, 0)) lies at position + scale * p in the
// parent's frame. Children live in the object's frame too.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Kind kind() const { return kind_; }

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Drawn and pickable: this object and every ancestor are visible.
    bool shown() const;

    // Tree. setParent appends to the new parent's children (nullptr detaches: the caller then
    // owns the object); insertChild puts a child (taken from wherever it was) at a position.
    Object* parent() const { return parent_; }
    void setParent(Object* parent);
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Object*>& children() const { return children_; }
    int indexOf(const Object* child) const;
    // Position among the parent's children; -1 without parent. Where it was last found is
    // tried first, so that finding the positions of thousands of children stays linear.
    int index() const;
    Object* addChild(Object* child);
    Object* insertChild(int index, Object* child);
    void moveChild(int from, int to);
    // Detaches the child at index and hands it to the caller; not for a part held elsewhere.
    std::unique_ptr<Object> takeChild(int index);
    // Detaches every object of the list from its parent; the caller then owns them. Many children
    // leaving one parent go in one pass over its children rather than a search for each.
    static void detachAll(const std::vector<Object*>& objects);
    void deleteChildren();
    // Marks the object as a part that another object holds as a member, so that no parent deletes
    // it.
    void setHeldByOwner() { heldByOwner_ = true; }
    // Creates a child of type T at the end of the children.
    template <class T, class... Args> T* add(Args&&... args) {
        auto* object = new T(std::forward<Args>(args)...);
        addChild(object);
        return object;
    }

    // Position as three 32-bit floats.
    float x() const { return position_.x(); }
    float y() const { return position_.y(); }
    float z() const { return position_.z(); }
    QVector3D position() const { return position_; }
    void setPosition(const QVector3D& position);
    void setPosition(float x, float y, float z) { setPosition(QVector3D(x, y, z)); }
    void setX(float x) { setPosition(x, position_.y(), position_.z()); }
    void setY(float y) { setPosition(position_.x(), y, position_.z()); }
    void setZ(float z) { setPosition(position_.x(), position_.y(), z); }

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scaleX, float scaleY);

    // Level of detail: the object's own shape is drawn only while the camera's scale is at least
    // this (0, the default: at every scale), as a symbol sized for the zoom that would crowd its
    // neighbours when the view is zoomed far out. It changes the picture only: the object stays
    // shown and pickable.
    float leastScale() const { return leastScale_; }
    void setLeastScale(float scale);

    // The scene whose tree holds this object, or nullptr.
    Scene* scene() const;

protected:
    explicit Object(Kind kind);
    // Subclasses call one of these whenever what they draw changes: its shape or place, or only
    // how it looks (a colour, a pattern, a picture), which leaves what picking finds as it was.
    void geometryChanged();
    void appearanceChanged();

private:
    friend class Scene;
    friend class PickIndex;
    friend class PickList;

    void structureChanged();
    void detachFromParent();
    const std::shared_ptr<Object*>& tracker() const;

    // Laid out without gaps: a large model has a million objects.
    Kind kind_;
    bool visible_ = true;
    bool heldByOwner_ = false;
    bool indexDirty_ = false; // pick index bookkeeping (see PickIndex)
    // With the kind in the object's first 16 bytes, where a frame finds whether to draw it.
    float leastScale_ = 0.0f;
    QString name_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Scene* rootScene_ = nullptr; // set on the root object of a scene only

    // Weak reference handed to pick lists; cleared when the object dies.
    mutable std::shared_ptr<Object*> tracker_;

    QVector3D position_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    mutable int indexHint_ = -1; // where index() last found this object, perhaps moved since

    // Pick index bookkeeping (see PickIndex).
    int indexSlot_ = -1;
    int ownFrame_ = -1;
    int parentFrame_ = -1;
    unsigned drawOrder_ = 0;
    unsigned indexGeneration_ = 0; // the index build that last saw this object shown
};

} // namespace korv::scene
