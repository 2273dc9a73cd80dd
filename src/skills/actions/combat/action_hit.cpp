/*
 * Sweeps a hit box with a scaled copy of the configured hit, once from Execute or repeatedly from
 * OnFrame and OnStep while enabled.
 */
#include "skills/actions/combat/action_hit.h"

#include "characters/fighters/character_base.h"
#include "core/targeting/hit_box.h"
#include "skills/defaults.h"
#include "skills/hit_sweeps.h"

namespace tt {

TT_REGISTER(Action_Hit)

void Action_Hit::OnCreate() {
    Defaults::Near(*this, _characterBase);
    if (!_hitBox) _hitBox = Get<HitBox>();
    if (!_hit.hitSource && _characterBase) _hit.hitSource = _characterBase->Owner();
}

void Action_Hit::Execute() {
    EnableAction(_hitEachFrame);
    if (!_hitEachFrame) HitAttack();
}

void Action_Hit::HitAttack() {
    // Scaling a copy keeps repeated sweeps from compounding the factors in _hit.
    Hit hit = _hit;
    hit.amount *= _characterBase->CurrentDamage();
    // With amount 2, current damage 10 and buff 0.5, the amount is 20 and then 30.
    for (float* value :
         {&hit.amount, &hit.atkValue, &hit.intensity, &hit.staggerGive, &hit.stunDuration, &hit.hitLaghMultiplier}) {
        *value += *value * _hitBuffPercentage;
    }
    _colliders.clear();
    SkillBlast::Skill(_colliders, _hitBox, hit, _targetLayer,
                      _isUsingTag ? _targetFactionOption : TargetFactionOption::None);
}

}  // namespace tt
