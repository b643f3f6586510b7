#include "scene/PickList.h"

#include "scene/Object.h"

#include <algorithm>

namespace korv::scene {

bool PickList::contains(const Object* object) const {
    return object && std::any_of(hits_.begin(), hits_.end(),
                                 [object](const auto& hit) { return *hit == object; });
}

void PickList::append(Object* object) {
    hits_.push_back(object->tracker());
}

} // namespace korv::scene
