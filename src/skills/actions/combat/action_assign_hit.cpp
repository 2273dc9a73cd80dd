/*
 * On each run, copies the hit, base damage, target layer and tag to the listed objects, each
 * through the interfaces that the object offers.
 */
#include "skills/actions/combat/action_assign_hit.h"

#include "characters/fighters/character_base.h"
#include "core/targeting/tag.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Action_AssignHit)

void Action_AssignHit::OnCreate() {
    Defaults::Near(*this, _characterBase);
    if (!_hitStat.hitSource && _characterBase) _hitStat.hitSource = _characterBase->Owner();
}

void Action_AssignHit::Execute() {
    for (const Ref<Object>& object : _assignedObjects) {
        if (const auto user = object->Get<IUseHit>()) {
            // Read at each run, so a later change of the fighter's damage reaches the object only
            // with the next run.
            user->SetBaseDamage(_characterBase->BaseDamage());
            user->SetHitStat(_hitStat);
        }
        if (const auto user = object->Get<IUseTargetLayer>()) user->SetTargetLayer(_targetLayer);
        if (const auto user = object->Get<IHaveTag>()) user->SetMyTag(_myTag);
    }
}

}  // namespace tt
