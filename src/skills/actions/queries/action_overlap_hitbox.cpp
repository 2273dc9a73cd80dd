/*
 * Puts objects on the targets that an area search finds. Each mover's Execute first runs the base
 * search, which refills overlappedColliders, and then turns the result into places. PlaceAt
 * mirrors its offset by a facing, while Action_OverlapHitbox_MoveToPos adds its own as it stands.
 */
#include "skills/actions/queries/action_overlap_hitbox.h"

#include "characters/units/stats.h"
#include "skills/defaults.h"

#include <algorithm>

namespace tt {

TT_REGISTER(Action_OverlapHitbox)
TT_REGISTER(Action_OverlapHitbox_FacedMover)
TT_REGISTER(Action_OverlapHitbox_MoveBetweenUnit)
TT_REGISTER(Action_OverlapHitbox_MoveToUnit)
TT_REGISTER(Action_OverlapHitbox_MoveToPos)

Ref<Object> Action_OverlapHitbox::TargetFor(std::size_t index) const {
    if (overlappedColliders.empty()) return {};
    // With 2 targets, entries 0, 1 and 2 get targets 0, 1 and 1. An empty list must leave earlier,
    // since its unsigned size minus 1 would wrap around.
    return overlappedColliders[std::min(index, overlappedColliders.size() - 1)]->AttachedObject();
}

void Action_OverlapHitbox_FacedMover::OnCreate() {
    Action_OverlapHitbox::OnCreate();
    Defaults::Near(*this, _ownerStat);
}

Vec3 Action_OverlapHitbox_FacedMover::PlaceAt(Ref<Object> target) const {
    if (!target) return Position() + _defaultPosition * Vec3(Sign(Owner()->Scale().x), 1, 1);

    const Ref<Stats> facer = _isOffsetBasedOnOwnerDirection ? _ownerStat : target->Get<Stats>();
    // Without Stats to ask, the factor is 1 and the offset stays as set.
    return target->Position() + _positionOffset * Vec3(facer ? facer->PlayerFacingToFloat() : 1, 1, 1);
}

void Action_OverlapHitbox_MoveBetweenUnit::Execute() {
    Action_OverlapHitbox::Execute();
    for (const Ref<Collider>& collider : overlappedColliders) {
        const Ref<Object> target = collider->AttachedObject();
        // Targets are compared by object, so a second collider of the same one does not count as
        // new. Once all those found are tracked, the loop runs out and the object goes to its
        // default place.
        if (std::ranges::count(_trackedUnit, target) > 0) continue;
        _trackedUnit.push_back(target);
        return _movedObject->SetPosition(PlaceAt(target));
    }
    MoveToDefault();
}

void Action_OverlapHitbox_MoveBetweenUnit::EnableAction(bool isActionEnabled) {
    Action::EnableAction(isActionEnabled);
    _trackedUnit.clear();
}

void Action_OverlapHitbox_MoveBetweenUnit::OnCreate() {
    Action_OverlapHitbox_FacedMover::OnCreate();
    Defaults::Unit(*this, _movedObject);
}

void Action_OverlapHitbox_MoveToUnit::Execute() {
    Action_OverlapHitbox::Execute();
    for (std::size_t i = 0; i < _movedObjects.size(); ++i) _movedObjects[i]->SetPosition(PlaceAt(TargetFor(i)));
}

void Action_OverlapHitbox_MoveToPos::Execute() {
    Action_OverlapHitbox::Execute();
    // Drawn once before the loop, so all objects of one run share the same x.
    RandomOffset();
    for (std::size_t i = 0; i < _movedObjects.size(); ++i) {
        Vec3 place = _defaultPoint ? _defaultPoint->Position() : Vec3();
        if (const Ref<Object> target = TargetFor(i)) {
            place = target->Position() + _positionOffset;
            // Applies to a target's place only; the default point is used with its own height.
            if (disableY) place.y = _movedObjects[i]->Position().y;
        }
        _movedObjects[i]->SetPosition(place);
    }
}

void Action_OverlapHitbox_MoveToPos::RandomOffset() {
    if (useRandomX) _positionOffset.x = Random::Range(0.0f, offset);
}

}  // namespace tt
