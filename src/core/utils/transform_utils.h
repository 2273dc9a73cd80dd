/*
 * Reads a position, scale or set of angles from an object, replaces or shifts one component
 * through VectorUtils, and hands the whole vector back to the matching setter. The world and local
 * functions differ only in which getter and setter they pair, and a pair must not be mixed. Two
 * calls for two axes write the property twice, and the object holds the half-changed value in
 * between. SetLocalScale and MultiplyLocalScaleBy are the exceptions that touch all three axes.
 */
#pragma once

#include "core/utils/vector_utils.h"
#include "engine/core.h"

#include <vector>

/// Each changes one axis of an object's pose in place and leaves the rest. Set writes the value, Change adds to it.
namespace tt::TransformUtils {

// World position.
inline void SetPositionX(Ref<Object> o, float to) { o->SetPosition(VectorUtils::SetX(o->Position(), to)); }
inline void SetPositionY(Ref<Object> o, float to) { o->SetPosition(VectorUtils::SetY(o->Position(), to)); }
inline void SetPositionZ(Ref<Object> o, float to) { o->SetPosition(VectorUtils::SetZ(o->Position(), to)); }
inline void ChangePositionXBy(Ref<Object> o, float by) { o->SetPosition(VectorUtils::ChangeXBy(o->Position(), by)); }
inline void ChangePositionYBy(Ref<Object> o, float by) { o->SetPosition(VectorUtils::ChangeYBy(o->Position(), by)); }
inline void ChangePositionZBy(Ref<Object> o, float by) { o->SetPosition(VectorUtils::ChangeZBy(o->Position(), by)); }

// Local position.
inline void SetLocalPosX(Ref<Object> o, float to) { o->SetLocalPosition(VectorUtils::SetX(o->LocalPosition(), to)); }
inline void SetLocalPosY(Ref<Object> o, float to) { o->SetLocalPosition(VectorUtils::SetY(o->LocalPosition(), to)); }
inline void SetLocalPosZ(Ref<Object> o, float to) { o->SetLocalPosition(VectorUtils::SetZ(o->LocalPosition(), to)); }
// Works on the local value alone, so the amount counts in the parent's space and not along the
// world axes as in ChangePositionXBy.
inline void ChangeLocalPosXBy(Ref<Object> o, float by) {
    o->SetLocalPosition(VectorUtils::ChangeXBy(o->LocalPosition(), by));
}
inline void ChangeLocalPosYBy(Ref<Object> o, float by) {
    o->SetLocalPosition(VectorUtils::ChangeYBy(o->LocalPosition(), by));
}
inline void ChangeLocalPosZBy(Ref<Object> o, float by) {
    o->SetLocalPosition(VectorUtils::ChangeZBy(o->LocalPosition(), by));
}

// Local scale.
inline void SetLocalScale(Ref<Object> o, float scale) { o->SetLocalScale(Vec3(scale)); }
// Keeps the proportions: (1, 2, 1) times 0.5 becomes (0.5, 1, 0.5). A multiplier of 0 loses them,
// and no later multiplication brings them back.
inline void MultiplyLocalScaleBy(Ref<Object> o, float multiplier) { o->SetLocalScale(o->LocalScale() * multiplier); }
inline void SetLocalScaleX(Ref<Object> o, float to) { o->SetLocalScale(VectorUtils::SetX(o->LocalScale(), to)); }
inline void SetLocalScaleY(Ref<Object> o, float to) { o->SetLocalScale(VectorUtils::SetY(o->LocalScale(), to)); }
inline void SetLocalScaleZ(Ref<Object> o, float to) { o->SetLocalScale(VectorUtils::SetZ(o->LocalScale(), to)); }
// Adds where MultiplyLocalScaleBy multiplies: a scale of 2 changed by 0.5 becomes 2.5, not 1.
// Nothing holds the sum above 0, so an amount of -3 would make it -1.
inline void ChangeLocalScaleXBy(Ref<Object> o, float by) {
    o->SetLocalScale(VectorUtils::ChangeXBy(o->LocalScale(), by));
}
inline void ChangeLocalScaleYBy(Ref<Object> o, float by) {
    o->SetLocalScale(VectorUtils::ChangeYBy(o->LocalScale(), by));
}
inline void ChangeLocalScaleZBy(Ref<Object> o, float by) {
    o->SetLocalScale(VectorUtils::ChangeZBy(o->LocalScale(), by));
}

// World angles, in degrees.
inline void SetEulerAnglesX(Ref<Object> o, float to) { o->SetAngles(VectorUtils::SetX(o->Angles(), to)); }
inline void SetEulerAnglesY(Ref<Object> o, float to) { o->SetAngles(VectorUtils::SetY(o->Angles(), to)); }
inline void SetEulerAnglesZ(Ref<Object> o, float to) { o->SetAngles(VectorUtils::SetZ(o->Angles(), to)); }
// The sum is passed on without wrapping: 350 changed by 20 hands 370 to SetAngles, where
// QuaternionUtils::ChangeXBy would return 10.
inline void ChangeEulerAnglesXBy(Ref<Object> o, float by) { o->SetAngles(VectorUtils::ChangeXBy(o->Angles(), by)); }
inline void ChangeEulerAnglesYBy(Ref<Object> o, float by) { o->SetAngles(VectorUtils::ChangeYBy(o->Angles(), by)); }
inline void ChangeEulerAnglesZBy(Ref<Object> o, float by) { o->SetAngles(VectorUtils::ChangeZBy(o->Angles(), by)); }

// Local angles, in degrees.
inline void SetLocalEulerAnglesX(Ref<Object> o, float to) {
    o->SetLocalAngles(VectorUtils::SetX(o->LocalAngles(), to));
}
inline void SetLocalEulerAnglesY(Ref<Object> o, float to) {
    o->SetLocalAngles(VectorUtils::SetY(o->LocalAngles(), to));
}
inline void SetLocalEulerAnglesZ(Ref<Object> o, float to) {
    o->SetLocalAngles(VectorUtils::SetZ(o->LocalAngles(), to));
}
inline void ChangeLocalEulerAnglesXBy(Ref<Object> o, float by) {
    o->SetLocalAngles(VectorUtils::ChangeXBy(o->LocalAngles(), by));
}
inline void ChangeLocalEulerAnglesYBy(Ref<Object> o, float by) {
    o->SetLocalAngles(VectorUtils::ChangeYBy(o->LocalAngles(), by));
}
inline void ChangeLocalEulerAnglesZBy(Ref<Object> o, float by) {
    o->SetLocalAngles(VectorUtils::ChangeZBy(o->LocalAngles(), by));
}

/// A new list of the direct children, in their order.
inline std::vector<Ref<Object>> GetChildren(Ref<Object> parent) { return parent->Children(); }

}  // namespace tt::TransformUtils
