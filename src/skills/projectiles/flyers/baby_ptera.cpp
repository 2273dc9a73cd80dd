/*
 * Moves a summoned flyer through two phases: trailing a slot, then attacking. OnFrame follows the
 * slot with smoothing, rests on reaching it, and sets off again some time after the slot has
 * moved. Launch ends the following and, after its delay, starts the visual's destroy clip; in
 * BabyPtera_WithHit that clip's events arm the hit and call Shoot. Once Shoot has set isLaunched,
 * OnFrame leaves the motion to the body.
 */
#include "skills/projectiles/flyers/baby_ptera.h"

#include "engine/physics/physics.h"
#include "skills/projectiles/visuals/object_animation_event.h"
#include "skills/projectiles/visuals/object_visual.h"
#include "skills/timing.h"

namespace tt {
namespace {

constexpr float kOnItsSlot = 1e-5f;

}  // namespace

TT_REGISTER(BabyPtera)
TT_REGISTER(BabyPtera_WithHit)

void BabyPtera::OnEnable() {
    Glider::OnEnable();
    isLaunched = false;
    isDelayFollowing = false;
    isFollowing = true;
}

void BabyPtera::OnFrame() {
    if (isLaunched) return;
    if (!followPos) {  // Its owner is gone, so nobody will launch it.
        // A slot that was never set only means waiting; one that was set and is gone switches the
        // flyer off.
        if (followPos.WasSet()) Owner()->SetActive(false);
        return;
    }
    const Vec3 slot = followPos->Position();
    if (distance(Position(), slot) < kOnItsSlot) {
        isFollowing = false;
        isDelayFollowing = true;
    } else if (std::exchange(isDelayFollowing, false)) {
        Start(ResumeFollowing());
    }
    if (isFollowing)
        Owner()->SetPosition(SmoothDamp(Position(), slot, velocity, smoothTime, Time::Delta(), usedFollowSpeed));
}

Routine BabyPtera::ResumeFollowing() {
    co_await Seconds(followDelay);
    isFollowing = true;
}

void BabyPtera::Launch(float direction, float launchDelay) {
    currentDirection = direction;
    // Stops the trailing at once, so that it waits out the delay where it is.
    isFollowing = false;
    Start(AttackAfter(launchDelay));
}

Routine BabyPtera::AttackAfter(float delay) {
    co_await Seconds(delay);
    objectVisual->TriggerDestroy();
}

Routine BabyPtera::GoToLaunchPos(Vec3 origin, Vec3 destination, float direction, float launchDelay) {
    // The shot comes after the glide, since the glide sets positions and the shot hands the motion
    // to the body.
    co_await Glide(Owner(), origin, destination, launchDelay);
    Shoot(direction);
    objectVisual->TriggerDestroy();
}

void BabyPtera::Shoot(float direction) {
    isLaunched = true;
    Push(direction, launchSpeed);
}

void BabyPtera::ExcludeLayer(LayerMask exclude) { rb->SetExcludedLayers(exclude); }

void BabyPtera_WithHit::OnEnable() {
    BabyPtera::OnEnable();
    // Contacts while it trails do no harm until the clip sends "ActiveHit" again.
    hitActive = false;
    objectVisual->GetAnimationEvent()->EventTriggered.Add(this,
                                                          &BabyPtera_WithHit::ObjectVisual_AnimationEventTriggered);
}

void BabyPtera_WithHit::OnDisable() { objectVisual->GetAnimationEvent()->EventTriggered.RemoveAllOf(this); }

void BabyPtera_WithHit::ObjectVisual_AnimationEventTriggered(std::string_view eventName) {
    if (eventName == "ActiveHit") hitActive = true;
    // The event brings only a name, so the direction is the one that Launch stored.
    if (eventName == "Shoot") Shoot(currentDirection);
}

void BabyPtera_WithHit::OnTriggerEnter(Ref<Collider> other) {
    if (hitActive) StrikeOnce(other, hit);
}

}  // namespace tt
