#pragma once

#include "core/utils/vector_utils.h"
#include "engine/core.h"

/// Each changes one axis of an object's pose and leaves the rest.
namespace tt::TransformUtils {

inline void SetPositionX(Ref<Object> o, float to) { o->SetPosition(VectorUtils::SetX(o->Position(), to)); }
inline void SetPositionY(Ref<Object> o, float to) { o->SetPosition(VectorUtils::SetY(o->Position(), to)); }
inline void SetPositionZ(Ref<Object> o, float to) { o->SetPosition(VectorUtils::SetZ(o->Position(), to)); }
inline void ChangePositionXBy(Ref<Object> o, float by) { SetPositionX(o, o->Position().x + by); }
inline void ChangePositionYBy(Ref<Object> o, float by) { SetPositionY(o, o->Position().y + by); }
inline void ChangePositionZBy(Ref<Object> o, float by) { SetPositionZ(o, o->Position().z + by); }

inline void SetLocalPosX(Ref<Object> o, float to) { o->SetLocalPosition(VectorUtils::SetX(o->LocalPosition(), to)); }
inline void SetLocalPosY(Ref<Object> o, float to) { o->SetLocalPosition(VectorUtils::SetY(o->LocalPosition(), to)); }
inline void SetLocalPosZ(Ref<Object> o, float to) { o->SetLocalPosition(VectorUtils::SetZ(o->LocalPosition(), to)); }
inline void ChangeLocalPosXBy(Ref<Object> o, float by) { SetLocalPosX(o, o->LocalPosition().x + by); }
inline void ChangeLocalPosYBy(Ref<Object> o, float by) { SetLocalPosY(o, o->LocalPosition().y + by); }
inline void ChangeLocalPosZBy(Ref<Object> o, float by) { SetLocalPosZ(o, o->LocalPosition().z + by); }

inline void SetLocalScaleX(Ref<Object> o, float to) { o->SetLocalScale(VectorUtils::SetX(o->LocalScale(), to)); }
inline void SetLocalScaleY(Ref<Object> o, float to) { o->SetLocalScale(VectorUtils::SetY(o->LocalScale(), to)); }
inline void SetLocalScaleZ(Ref<Object> o, float to) { o->SetLocalScale(VectorUtils::SetZ(o->LocalScale(), to)); }
inline void ChangeLocalScaleXBy(Ref<Object> o, float by) { SetLocalScaleX(o, o->LocalScale().x + by); }
inline void ChangeLocalScaleYBy(Ref<Object> o, float by) { SetLocalScaleY(o, o->LocalScale().y + by); }
inline void ChangeLocalScaleZBy(Ref<Object> o, float by) { SetLocalScaleZ(o, o->LocalScale().z + by); }

inline void SetEulerAnglesX(Ref<Object> o, float to) { o->SetAngles(VectorUtils::SetX(o->Angles(), to)); }
inline void SetEulerAnglesY(Ref<Object> o, float to) { o->SetAngles(VectorUtils::SetY(o->Angles(), to)); }
inline void SetEulerAnglesZ(Ref<Object> o, float to) { o->SetAngles(VectorUtils::SetZ(o->Angles(), to)); }
inline void ChangeEulerAnglesXBy(Ref<Object> o, float by) { SetEulerAnglesX(o, o->Angles().x + by); }
inline void ChangeEulerAnglesYBy(Ref<Object> o, float by) { SetEulerAnglesY(o, o->Angles().y + by); }
inline void ChangeEulerAnglesZBy(Ref<Object> o, float by) { SetEulerAnglesZ(o, o->Angles().z + by); }

inline void SetLocalEulerAnglesX(Ref<Object> o, float to) {
    o->SetLocalAngles(VectorUtils::SetX(o->LocalAngles(), to));
}
inline void SetLocalEulerAnglesY(Ref<Object> o, float to) {
    o->SetLocalAngles(VectorUtils::SetY(o->LocalAngles(), to));
}
inline void SetLocalEulerAnglesZ(Ref<Object> o, float to) {
    o->SetLocalAngles(VectorUtils::SetZ(o->LocalAngles(), to));
}
inline void ChangeLocalEulerAnglesXBy(Ref<Object> o, float by) { SetLocalEulerAnglesX(o, o->LocalAngles().x + by); }
inline void ChangeLocalEulerAnglesYBy(Ref<Object> o, float by) { SetLocalEulerAnglesY(o, o->LocalAngles().y + by); }
inline void ChangeLocalEulerAnglesZBy(Ref<Object> o, float by) { SetLocalEulerAnglesZ(o, o->LocalAngles().z + by); }

// All three axes.
inline void SetLocalScale(Ref<Object> o, float scale) { o->SetLocalScale(Vec3(scale)); }
inline void MultiplyLocalScaleBy(Ref<Object> o, float multiplier) { o->SetLocalScale(o->LocalScale() * multiplier); }

inline std::vector<Ref<Object>> GetChildren(Ref<Object> parent) { return parent->Children(); }

}  // namespace tt::TransformUtils
