/*
 * Fills overlappedColliders with what overlaps a hitbox, by layers alone or, when isUsingTag is
 * set, by the targeting rule. Both ways replace the last answer, then may cut it to one entry.
 */
#include "skills/actions/queries/action_hitbox.h"

#include "core/targeting/hit_box.h"
#include "skills/defaults.h"

#include <algorithm>

namespace tt {

TT_REGISTER(Action_Hitbox)

void Action_Hitbox::Check(Problems& problems) const {
    problems.Require(Defaults::IsHere(*this, overlapHitbox), "needs a HitBox or an overlapHitbox");
}

void Action_Hitbox::OnCreate() { Defaults::Here(*this, overlapHitbox); }

void Action_Hitbox::GetOverlapsCollider() {
    overlappedColliders = overlapHitbox->GetOverlapColliders(Layers());
    // A single overlap is the first collider in the hitbox's order, whatever its distance.
    if (overlapOption == OverlapOption::SingleOverlap && overlappedColliders.size() > 1) overlappedColliders.resize(1);
}

void Action_Hitbox::FindTargets(Vec3 origin, const TagList& excludedTags) {
    if (!isUsingTag) return GetOverlapsCollider();

    overlappedColliders = TargetedColliders(*overlapHitbox, Layers(), excludedTags);
    if (overlapOption == OverlapOption::AllOverlaps || overlappedColliders.empty()) return;

    const auto distanceTo = [origin](Ref<Collider> collider) { return distance(collider->Position(), origin); };
    // Taking the minimum needs at least one collider, hence the return above. Of equally near ones
    // the first in the list wins.
    overlappedColliders = {std::ranges::min(overlappedColliders, {}, distanceTo)};
}

}  // namespace tt
