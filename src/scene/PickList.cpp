/*
 * Holds each hit as the object's shared tracker pointer and skips hits that read null. contains
 * catches positions_ up on hits appended since its last call, so each hit is indexed once.
 */
#include "scene/PickList.h"

#include "scene/Object.h"

namespace korv::scene {

bool PickList::contains(const Object* object) const {
    if (!object)
        return false;
    for (; positioned_ < hits_.size(); ++positioned_)
        if (*hits_[positioned_])
            positions_[*hits_[positioned_]] = positioned_;
    const auto found = positions_.find(object);
    // Checking the hit itself stops a recycled address at a dead hit from counting as found.
    return found != positions_.end() && *hits_[found->second] == object;
}

std::vector<Object*> PickList::objects() const {
    std::vector<Object*> live;
    for (const auto& hit : hits_)
        if (*hit)
            live.push_back(*hit);
    return live;
}

void PickList::append(Object* object) {
    hits_.push_back(object->tracker());
}

void PickList::clear() {
    hits_.clear();
    positions_.clear();
    positioned_ = 0;
}

} // namespace korv::scene
