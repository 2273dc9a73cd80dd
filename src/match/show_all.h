#pragma once

#include <span>

#include "engine/scene/object.h"

namespace tt {

/// Switches a list of objects on or off.
inline void ShowAll(std::span<const Ref<Object>> objects, bool shown) {
    for (const Ref<Object>& object : objects) object->SetActive(shown);
}

}  // namespace tt
