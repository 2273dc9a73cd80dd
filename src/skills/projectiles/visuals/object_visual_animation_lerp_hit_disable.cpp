/*
 * Turns two clip events into an attack: "Lerp" moves `objMove` onto a target and "Hit" damages
 * every target in range. Both ask FindTargets afresh, so a target that leaves the range between
 * them is not struck.
 */
#include "skills/projectiles/visuals/object_visual_animation_lerp_hit_disable.h"

#include "characters/units/unit_base.h"
#include "core/targeting/faction_tag_filter.h"
#include "core/targeting/hit_box.h"
#include "data/definitions/character_data.h"
#include "engine/physics/collider.h"
#include "skills/projectiles/visuals/object_animation_event.h"
#include "skills/targeting.h"

namespace tt {

TT_REGISTER(ObjectVisual_AnimationLerpHitDisable)

void ObjectVisual_AnimationLerpHitDisable::OnEnable() {
    ObjectVisual::OnEnable();
    // Read ahead of the early return, so the damage is refreshed even without an event relay.
    if (unitBase) baseDamage = unitBase->unitData->Damage;
    if (!_objectAnimationEvent) return;
    // The base's OnDisable removes these along with its own.
    _objectAnimationEvent->EventTriggered.Add(this, &ObjectVisual_AnimationLerpHitDisable::ClipEventReceived);
    _objectAnimationEvent->DisableTriggered.Add(this, &ObjectVisual::TriggerDestroy);
}

void ObjectVisual_AnimationLerpHitDisable::ClipEventReceived(std::string_view eventName) {
    if (eventName == "Lerp") JumpOntoTarget();
    if (eventName == "Hit") StrikeTargets();
}

std::vector<Ref<Collider>> ObjectVisual_AnimationLerpHitDisable::FindTargets() const {
    // The values follow the member order of TargetSettings.
    const TargetSettings rule{targetLayer, myFaction, myTag, true, targetTagOption, targetFactionOption};
    return rule.TargetedColliders(*detectRange, targetLayer, excludedTags);
}

void ObjectVisual_AnimationLerpHitDisable::JumpOntoTarget() {
    const std::vector<Ref<Collider>> targets = FindTargets();
    // Takes the first collider in the list without comparing distances, and stays put when the
    // list is empty.
    if (!targets.empty()) objMove->SetPosition(targets.front()->AttachedObject()->Position());
}

void ObjectVisual_AnimationLerpHitDisable::StrikeTargets() {
    for (const Ref<Collider>& target : FindTargets()) {
        // Scales a copy: an amount of 2 with a base damage of 10 gives each target 20, whereas
        // scaling `hitStat` itself would give the second one 200.
        Hit hit = hitStat;
        hit.amount *= baseDamage;
        if (target) hit.ApplyHit(target->AttachedObject(), target);
    }
}

}  // namespace tt
