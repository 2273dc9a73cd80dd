/*
 * Turns a destroyable prop into a bomb whose blast is timed by its animation. Death only triggers
 * the action of the visual; the blast follows when the clip raises its event. Each hit restarts a
 * delay, and once that has run out OnFrame gives health back bit by bit.
 */
#include "stage/props/explosive_item.h"

#include "characters/units/unit_base.h"
#include "core/targeting/hit_box.h"
#include "core/utils/list_utils.h"
#include "engine/animation/animator.h"
#include "skills/projectiles/visuals/object_animation_event.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(ExplosiveItem)

void ExplosiveItem::OnEnable() {
    DestroyableObject::OnEnable();
    _objectVisual->GetAnimationEvent()->EventTriggered.Add(this, &ExplosiveItem::Visual_EventTriggered);
    // Lets a prop that is enabled again after its explosion explode once more.
    _isTriggered = false;
}

void ExplosiveItem::OnDisable() {
    DestroyableObject::OnDisable();
    if (_objectVisual) _objectVisual->GetAnimationEvent()->EventTriggered.RemoveAllOf(this);
}

void ExplosiveItem::OnFrame() {
    DestroyableObject::OnFrame();
    // The frame that uses up the timer returns no health yet; mending begins in the next one.
    if (_explosiveHpRegenTimer > 0) {
        _explosiveHpRegenTimer -= Time::Delta();
    } else if (_unitBase->currentHealth < _unitBase->maxHealth) {
        // Scaled by the frame time, so the rate does not depend on the frame rate: a share of 0.1
        // and a maximum of 200 return 20 health each second.
        _unitBase->ReceiveInstantHP(_unitBase->maxHealth * _explosiveHpRegenPercentage * Time::Delta());
    }
}

void ExplosiveItem::UnitBaseOnTakeHitHandler(const Hit& hitValue) {
    DestroyableObject::UnitBaseOnTakeHitHandler(hitValue);
    _explosiveHpRegenTimer = _explosiveHpRegenDelay;
}

void ExplosiveItem::UnitBaseOnDieHandler() {
    // Does not call the base handler, so the action plays in place of the destruction. The
    // exchange lets only the first death since the last enable start it.
    if (!std::exchange(_isTriggered, true)) _objectVisual->TriggerAction();
}

void ExplosiveItem::Visual_EventTriggered(std::string_view eventName) {
    if (eventName == "ExplosionHit") Blast();
}

void ExplosiveItem::Blast() {
    // Listing the owner from the start keeps the prop out of its own blast. A target with two
    // colliders is turned away the second time, so it is hit once.
    std::vector<Ref<Object>> reached{Owner()};
    for (const Ref<Collider>& collider : _explosionHitBox->GetOverlapColliders(_explosionTargetLayer)) {
        if (!collider) continue;
        const Ref<Object> target = collider->AttachedObject();
        if (!ListUtils::AddIfNotAlready(reached, target)) continue;

        Hit hit = _explosiveHit;
        hit.hitSource = Owner();
        // Keeps the size of the sideways push and takes its direction from the target's side: a
        // force of -5 becomes 5 for a target on the right and stays -5 for one on the left.
        hit.force.x = std::abs(hit.force.x) * Sign(target->Position().x - Position().x);
        hit.ApplyHitUnitBase(target, collider);
    }
}

void ExplosiveItem::Check(Problems& problems) const {
    DestroyableObject::Check(problems);
    problems.Require(_explosionHitBox.WasSet(), "needs an explosionHitBox");
    problems.Require(_objectVisual && _objectVisual->GetAnimationEvent() && _objectVisual->ObjectAnimator(),
                     "needs an objectVisual with an animator and an event relay");
}

}  // namespace tt
