/*
 * Keeps the current model context; TheModelContext throws std::logic_error until SetModelContext
 * has given one.
 */
#include "model/ModelContext.h"

#include <stdexcept>

namespace {
ModelContext* current = nullptr;
}

void SetModelContext(ModelContext* context) {
    current = context;
}

ModelContext& TheModelContext() {
    if (!current)
        throw std::logic_error("the model is used before its context was set");
    return *current;
}
