#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace korv::scene {

class Object;

// The hits of a pick, nearest first. A hit whose object has been deleted since reads as nullptr,
// so a list kept across edits (the selection) never hands out a dead object.
class PickList {
public:
    int count() const { return static_cast<int>(hits_.size()); }
    bool isEmpty() const { return hits_.empty(); }
    Object* hit(int index) const { return *hits_.at(static_cast<std::size_t>(index)); }
    // Found by position, so that adding a large pick to a large selection stays linear.
    bool contains(const Object* object) const;
    // The hits whose objects still live, in order.
    std::vector<Object*> objects() const;
    void append(Object* object);
    void clear();

private:
    std::vector<std::shared_ptr<Object*>> hits_;
    // Where each object was last appended, made on the first contains() and kept up with the
    // appends from then on: the many lists that are never searched cost nothing for it. A
    // position whose hit has died since may now name another object born at the same address,
    // which the hit itself tells apart.
    mutable std::unordered_map<const Object*, std::size_t> positions_;
    mutable std::size_t positioned_ = 0;
};

} // namespace korv::scene
