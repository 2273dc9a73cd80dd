/*
 * Switches objects on or off. Action_ToggleObject drives a list and can switch it back later
 * through the same Toggle, while the effect actions handle one object that Check requires.
 */
#include "skills/actions/presentation/toggle_actions.h"

#include "characters/fighters/character_base.h"
#include "core/utils/object_utils.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(Action_ToggleObject)
TT_REGISTER(Action_SetActiveEffect)
TT_REGISTER(Action_SetActiveEffect_WithHit)

void Action_ToggleObject::Execute() {
    Toggle(_isActivating);
    // The way back sets the opposite of _isActivating, not each object's earlier state: one that
    // was already on ends up off.
    if (_alterToggleTimer > 0) Start(DelayUtils::Delay(_alterToggleTimer, [this] { Toggle(!_isActivating); }));
}

void Action_ToggleObject::Toggle(bool isOn) const {
    for (const Ref<Object>& object : _objects) {
        const Ref<ObjectVisual> visual = object->Get<ObjectVisual>();
        if (!visual) {
            object->SetActive(isOn);
        } else if (isOn) {
            visual->TriggerSpawn();
        } else {
            visual->TriggerDestroy();
        }
    }
}

void Action_SetActiveEffect::Check(Problems& problems) const {
    problems.Require(objEffect.WasSet(), "needs an objEffect");
}

void Action_SetActiveEffect_WithHit::Execute() {
    // The test sees the state before the switch, so an active effect is armed even when isActive
    // is false and it then goes off.
    if (objEffect->IsActive()) Arm(objEffect, *this);
    Action_SetActiveEffect::Execute();
}

}  // namespace tt
