/*
 * Picks a target in Execute, then lets OnFrame move the chaser towards it until followDuration has
 * passed. Each step is a routine that glides to a fixed point, and lerpingFinish holds back the
 * next step until it is done.
 */
#include "skills/actions/queries/action_hitbox_follow_target.h"

#include "skills/timing.h"

namespace tt {

TT_REGISTER(Action_Hitbox_FollowTarget)

namespace {

constexpr float kHeightAboveSurface = 1.65f;

}  // namespace

void Action_Hitbox_FollowTarget::Execute() {
    trfFollow = GetObjectToFollow();
    if (!trfFollow) return;

    timeLapsed = 0;
    isFollowing = true;
    lerpingFinish = true;
    EnableAction(true);
}

void Action_Hitbox_FollowTarget::Check(Problems& problems) const {
    Action_Hitbox::Check(problems);
    problems.Require(trfObj.WasSet(), "needs a trfObj to chase with");
    for (const std::string& tag : ignoreTags) {
        problems.Require(Tags::IsKnown(tag), "settings/tags.yaml has no tag '{}'", tag);
    }
}

void Action_Hitbox_FollowTarget::OnFrame() {
    if (!isFollowing) return;
    if (timeLapsed > followDuration) {
        isFollowing = false;
        trfFollow = {};
        return EnableAction(false);
    }

    timeLapsed += FrameTime(useUnscaledTime);
    if (!trfFollow || !lerpingFinish) return;
    // GoToPosition raises this flag again at its end. Without a destination no routine starts, so
    // the flag stays down and no further step begins, though the timer runs on until it switches
    // the action off.
    lerpingFinish = false;
    if (const std::optional<Vec3> to = Destination())
        Start(GoToPosition(trfObj, trfObj->Position(), *to, speedDuration));
}

Ref<Object> Action_Hitbox_FollowTarget::GetObjectToFollow() {
    FindTargets(trfObj->Position(), excludedTags);
    // Under AllOverlaps this is the first collider in the list, which need not be the nearest.
    return overlappedColliders.empty() ? nullptr : overlappedColliders.front()->Owner();
}

Routine Action_Hitbox_FollowTarget::GoToPosition(Ref<Object> trf, Vec3 origin, Vec3 destination, float delay) {
    co_await Glide(trf, origin, destination, delay);
    lerpingFinish = true;
}

std::optional<Vec3> Action_Hitbox_FollowTarget::Destination() const {
    const Vec3 target = trfFollow->Position();
    if (!useRaycastToDefineTarget) return target;

    std::vector<RayHit> hits = Physics::RaycastAll(target, rayCastDirection, raycastDistance, raycastLayerMask);
    if (hits.empty()) return target;
    DropTagged(hits, ignoreTags);
    if (hits.empty()) return {};
    // The height comes from the position of the surface's collider, not from the point that the
    // ray hit: a collider at y 2 gives 3.65.
    return Vec3(target.x, hits.front().collider->Position().y + kHeightAboveSurface, target.z);
}

}  // namespace tt
