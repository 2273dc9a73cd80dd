#pragma once

#include "characters/units/unit_base.h"
#include "engine/core.h"

namespace tt {

class Animator;

/// Fills the references that content leaves out. Call these from OnCreate: a pooled object has no owner above it then.
namespace Defaults {

/// The component on this object or below it.
template <class T>
void Here(const Component& user, Ref<T>& reference) {
    if (!reference) reference = user.GetInChildren<T>(Inactive::Include);
}

/// Whether Here will find one, for a Check.
template <class T>
bool IsHere(const Component& user, Ref<T> reference) {
    return reference || user.GetInChildren<T>(Inactive::Include);
}

/// The nearest one on or above this object, or else the first in the unit that it belongs to.
template <class T>
void Near(const Component& user, Ref<T>& reference) {
    if (!reference) reference = user.GetInParent<T>(Inactive::Include);
    if (reference) return;
    if (const Ref<UnitBase> unit = user.GetInParent<UnitBase>(Inactive::Include)) Here(*unit, reference);
}

inline void Itself(const Component& user, Ref<Object>& reference) {
    if (!reference) reference = user.Owner();
}

inline void Itself(const Component& user, std::vector<Ref<Object>>& list) {
    if (list.empty()) list.push_back(user.Owner());
}

/// The object of the unit that this one belongs to, if any.
inline void Unit(const Component& user, Ref<Object>& reference) {
    const Ref<UnitBase> unit = user.GetInParent<UnitBase>(Inactive::Include);
    if (!reference && unit) reference = unit->Owner();
}

/// The animator of the fighter's body; outside a fighter, the nearest one above.
void BodyAnimator(const Component& user, Ref<Animator>& reference);

}  // namespace Defaults

}  // namespace tt
