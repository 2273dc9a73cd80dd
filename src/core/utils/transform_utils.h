#pragma once

#include "core/utils/vector_utils.h"
#include "engine/core.h"

/// Each changes one axis of an object's pose and leaves the rest.
namespace tt::TransformUtils {

inline void SetPositionX(Ref<Object> o, float to) { o->SetPosition(VectorUtils::SetX(o->Position(), to)); }
inline void SetLocalScaleX(Ref<Object> o, float to) { o->SetLocalScale(VectorUtils::SetX(o->LocalScale(), to)); }

}  // namespace tt::TransformUtils
