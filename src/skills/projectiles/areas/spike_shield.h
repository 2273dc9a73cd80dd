#pragma once

#include "characters/units/hit.h"
#include "core/targeting/wiring.h"
#include "engine/core.h"

namespace tt {

class Animator;
class HitBox;
class ObjectAnimationEvent;
class UnitBase;

/// Bristles whenever its unit is hit, and on its clip's "Hit" strikes every targeted collider around it.
/// Its side is content and no hand-over changes it, so it suits enemies only.
class SpikeShield : public Component, public IUseHit {
public:
    void Hit();

    tt::Hit& HitStat() override { return hitStat; }
    void SetHitStat(const tt::Hit& hit) override { hitStat = hit; }
    float BaseDamage() const override { return baseDamage; }
    void SetBaseDamage(float damage) override { baseDamage = damage; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AnimationEventTrigger(std::string_view eventName);
    void UnitBaseTakeAnyHit();
    Routine DisableAfterDelay();

    tt::Hit hitStat;  ///< Its amount multiplies the base damage.
    float baseDamage = 10;
    Ref<UnitBase> unitBase;  ///< The guarded unit, whose data's damage becomes the base damage.
    LayerMask targetLayer;
    Ref<Animator> animator;
    Ref<ObjectAnimationEvent> objectAnimationEvent;
    Ref<HitBox> hitBox;
    float disableDelay = 0;  ///< Its life in seconds; 0 means until it is switched off.
    TagList excludedTags;
    Ref<Tag> myTag;
    Faction myFaction = Faction::Enemy;
    TargetTagOption targetTagOption = TargetTagOption::Hostile;
    TargetFactionOption targetFactionOption = TargetFactionOption::DifferentFaction;

    TT_DESCRIBE(SpikeShield, Component, hitStat, baseDamage, unitBase, targetLayer, animator, objectAnimationEvent,
                hitBox, disableDelay, excludedTags, myTag, myFaction, targetTagOption, targetFactionOption)
};

/// Marks an object as a shield, and does nothing.
class DamageShield : public Component {
    TT_DESCRIBE(DamageShield, Component)
};

}  // namespace tt
