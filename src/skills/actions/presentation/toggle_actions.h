#pragma once

#include "skills/actions/action.h"
#include "skills/hand_over.h"

#include <vector>

namespace tt {

/// Switches objects on or off. Those with an ObjectVisual animate in and out.
class Action_ToggleObject : public Action {
public:
    void Execute() override;

private:
    void Toggle(bool isOn) const;

    std::vector<Ref<Object>> _objects;
    bool _isActivating = true;
    float _alterToggleTimer = 0;  ///< Above 0, the seconds of game time until they are switched back.

    TT_DESCRIBE(Action_ToggleObject, Action, _objects, _isActivating, _alterToggleTimer)
};

class Action_SetActiveEffect : public Action {
public:
    void Execute() override { objEffect->SetActive(isActive); }
    void Check(Problems& problems) const override;

protected:
    Ref<Object> objEffect;
    bool isActive = true;

    TT_DESCRIBE(Action_SetActiveEffect, Action, objEffect, isActive)
};

/// Arms the effect before it switches it. Only an active one can be armed, so a set lists this twice to light one up.
class Action_SetActiveEffect_WithHit : public Action_SetActiveEffect, public Targeter, public HitGiver {
public:
    void Execute() override;

protected:
    void OnCreate() override { FindWielder(*this); }

    TT_DESCRIBE(Action_SetActiveEffect_WithHit, Action_SetActiveEffect, hitStat, baseDamage, characterBase, isUsingTag,
                targetTagOption, targetFactionOption)
};

}  // namespace tt
