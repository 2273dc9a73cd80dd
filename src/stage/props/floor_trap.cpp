/*
 * Runs a trap as a cycle of waiting and striking. OnFrame counts the timer down and starts the
 * animation, whose events deal the damage and then set the timer again. The next wait begins only
 * when "ActionEnd" arrives, so the time between strikes is the cooldown plus the clip's run up to
 * that event.
 */
#include "stage/props/floor_trap.h"

#include "core/targeting/hit_box.h"
#include "engine/animation/animator.h"
#include "skills/projectiles/visuals/object_animation_event.h"

namespace tt {

TT_REGISTER(FloorTrap)

void FloorTrap::OnEnable() {
    if (_objectAnimationEvent) _objectAnimationEvent->EventTriggered.Add(this, &FloorTrap::Relay_EventTriggered);
}

void FloorTrap::OnDisable() {
    if (_objectAnimationEvent) _objectAnimationEvent->EventTriggered.RemoveAllOf(this);
}

void FloorTrap::WaitFor(float seconds) {
    // Both fields change together: with the flag cleared but the timer still run out, the next
    // frame would start the trap at once.
    _isHitting = false;
    _hitTimer = seconds;
}

void FloorTrap::OnFrame() {
    if (_hitTimer > 0) _hitTimer -= Time::Delta();
    // The timer stays run out during the clip, so the flag is what keeps the trap from being
    // triggered again in each frame.
    if (!_isHitting && _hitTimer <= 0) StartTrap();
}

void FloorTrap::StartTrap() {
    _isHitting = true;
    _animator->SetTrigger("Action");
}

void FloorTrap::Relay_EventTriggered(std::string_view eventName) {
    if (eventName == "Hit") Hit();
    if (eventName == "ActionEnd") ResetTrap();
}

void FloorTrap::Hit() {
    for (const Ref<Collider>& collider : _hitBox->GetOverlapColliders(_targetLayer)) {
        if (!collider) continue;
        // The prefix is needed because plain Hit names the method inside this class. Working on a
        // copy keeps the multiplier from building up: an amount of 10 and a base damage of 1.5
        // give 15 at every strike.
        tt::Hit hit = _hitStat;
        hit.amount *= _baseDamage;
        hit.ApplyHitUnitBase(collider->AttachedObject(), collider);
    }
}

void FloorTrap::Check(Problems& problems) const {
    problems.Require(_animator && _objectAnimationEvent && _hitBox, "needs an animator, an event relay and a hitBox");
    problems.Require(_hitStat.hitSource.WasSet(), "hitStat needs a hitSource, or its hits are ignored");
}

}  // namespace tt
