#include "scene/PickList.h"

#include "scene/Object.h"

#include <algorithm>

namespace korv::scene {

bool PickList::contains(const Object* object) const {
    return object && std::any_of(hits_.begin(), hits_.end(),
                                 [object](const auto& hit) { return *hit == object; });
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

} // namespace korv::scene
