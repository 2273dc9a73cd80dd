#pragma once

#include "engine/core.h"

#include <algorithm>
#include <functional>

namespace tt {

namespace ObjectUtils {

/// False for an empty reference, and for an object, component or asset that has been destroyed.
template <class Reference>
bool Exist(const Reference& obj) {
    return static_cast<bool>(obj);
}

}  // namespace ObjectUtils

namespace DelayUtils {

/// For Component::Start. Unlike CallAfter, the wait ends without the call if the object is deactivated.
Routine Delay(float delay, std::function<void()> action);

}  // namespace DelayUtils

namespace LayerMaskUtils {

inline bool IsInLayerMask(Ref<Object> obj, LayerMask layerMask) { return layerMask.Contains(obj->GetLayer()); }

}  // namespace LayerMaskUtils

namespace ComponentUtils {

template <class T>
bool HasLayer(const std::vector<Ref<T>>& components, Layer layer) {
    return std::ranges::any_of(components, [&](Ref<T> each) { return each && each->Owner()->GetLayer() == layer; });
}

}  // namespace ComponentUtils
}  // namespace tt
