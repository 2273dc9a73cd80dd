/*
 * Strikes around a unit on cue from its animation. A hit on the unit only sets the animator's
 * "Hit" trigger; damage is dealt when the clip's event of that name reaches AnimationEventTrigger.
 * Handlers are added on enabling and removed on disabling, so switching the shield on again does
 * not double them.
 */
#include "skills/projectiles/areas/spike_shield.h"

#include "characters/units/unit_base.h"
#include "core/targeting/hit_box.h"
#include "data/definitions/character_data.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "skills/projectiles/strikes.h"
#include "skills/projectiles/visuals/object_animation_event.h"

namespace tt {

TT_REGISTER(SpikeShield)
TT_REGISTER(DamageShield)

void SpikeShield::OnEnable() {
    if (unitBase) {
        unitBase->OnTakeAnyHit.Add(this, &SpikeShield::UnitBaseTakeAnyHit);
        // With a unit present, this replaces on each enabling whatever base damage was set before.
        baseDamage = unitBase->unitData->Damage;
    }
    if (objectAnimationEvent) objectAnimationEvent->EventTriggered.Add(this, &SpikeShield::AnimationEventTrigger);
    if (disableDelay > 0) Start(DisableAfterDelay());
}

void SpikeShield::OnDisable() {
    if (unitBase) unitBase->OnTakeAnyHit.RemoveAllOf(this);
    if (objectAnimationEvent) objectAnimationEvent->EventTriggered.RemoveAllOf(this);
    if (animator && animator->Owner()->IsActive()) animator->SetTrigger("Destroy");
}

Routine SpikeShield::DisableAfterDelay() {
    co_await Seconds(disableDelay);
    Owner()->SetActive(false);
}

void SpikeShield::UnitBaseTakeAnyHit() {
    if (animator) animator->SetTrigger("Hit");
}

void SpikeShield::AnimationEventTrigger(std::string_view eventName) {
    if (eventName == "Idle" && animator) animator->SetTrigger("Idle");
    if (eventName == "Hit") Hit();
}

void SpikeShield::Hit() {
    const TargetSettings rule{targetLayer, myFaction, myTag, true, targetTagOption, targetFactionOption};
    // Scales a copy, so that hitStat's amount stays a multiplier: 1.5 with a base of 10 gives 15
    // each time instead of growing. The tt:: is needed because the method Hit hides the type.
    tt::Hit scaled = hitStat;
    scaled.amount *= baseDamage;
    for (const Ref<Collider>& collider : rule.TargetedColliders(*hitBox, targetLayer, excludedTags)) {
        DeliverCopy(scaled, collider);
    }
}

}  // namespace tt
