#pragma once

#include <memory>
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
    bool contains(const Object* object) const;
    // The hits whose objects still live, in order.
    std::vector<Object*> objects() const;
    void append(Object* object);
    void clear() { hits_.clear(); }

private:
    std::vector<std::shared_ptr<Object*>> hits_;
};

} // namespace korv::scene
