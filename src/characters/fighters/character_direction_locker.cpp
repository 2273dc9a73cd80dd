/*
 * Picks the foe that a locked-on fighter faces and turns the fighter towards it. Each frame,
 * OnFrame ranks the foes in the detection area, lets ChooseTarget take the best one if the
 * cooldown allows, faces the result and then advances the cooldown. With the lock off, or no foe
 * found, it sets isFaceDirectionHandled back to true.
 */
#include "characters/fighters/character_direction_locker.h"

#include "characters/fighters/character_movement.h"
#include "characters/units/foes.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "core/targeting/hit_box.h"
#include "core/targeting/tag.h"

namespace tt {

TT_REGISTER(CharacterDirectionLocker)

void CharacterDirectionLocker::OnStart() {
    _factionTagFilter = FactionTagFilter(_unitBase->unitFaction);
    _targetTags = HostileTagsOf(*_unitBase);
}

void CharacterDirectionLocker::ToggleLock(bool isLockOn) {
    _isLockOn = isLockOn;
    SetLockedTarget({});
    // A fresh lock may take its first target at once, without waiting out an earlier cooldown.
    if (isLockOn) _canChangeLockTarget = true;
    LockToggled.Raise(isLockOn);
}

void CharacterDirectionLocker::SetLockedTarget(Ref<Object> target) {
    _lockedTarget = target;
    // Raised on every call, even if the target is the same, so listeners must cope with repeats.
    LockedTargetChanged.Raise(target);
}

void CharacterDirectionLocker::ResetLockTImer() {
    _targetChangeTimer = 0;
    _canChangeLockTarget = false;
}

void CharacterDirectionLocker::TargetTimerHandler() {
    if (_canChangeLockTarget) return;
    _targetChangeTimer += Time::Delta();
    _canChangeLockTarget = _targetChangeTimer > _targetChangeCooldown;
}

void CharacterDirectionLocker::OnFrame() {
    if (!_unitBase->isAlive) return;
    if (!_isLockOn) {
        _characterMovement->isFaceDirectionHandled = true;
        return;
    }
    if (_targetDetectionArea) {
        RankCandidates();
        ChooseTarget();
        if (_lockedTarget) FaceTarget();
    }
    TargetTimerHandler();
}

void CharacterDirectionLocker::RankCandidates() {
    _distanceDatas.clear();
    for (const Ref<Object>& foe :
         _factionTagFilter.GetAllTargetedObjects(_targetDetectionArea->GetOverlapObjects(_targetLayer), _targetTags,
                                                 TargetFactionOption::DifferentFactionIgnoreTag)) {
        if (foe == _unitBase->Owner() || FactionTagFilter::DoesExcluded(foe, _excludedTags)) continue;
        DistanceData& entry = _distanceDatas.emplace_back(foe, foe->Position() - Position());
        if (Sign(entry.DistanceValue().x) == _characterStat->PlayerFacingToFloat()) {
            // Works on squared distances: with a reduction of 2, a foe in front at distance 5
            // ranks as 25 - 4 = 21 and beats one behind at 4.8, which ranks as 23.04.
            entry.SetDistanceSqrMagnitude(entry.DistanceSqrMagnitude() - sqrPriorityDistanceReduction());
        }
    }
    DistanceDataSorter().Sort(_distanceDatas);
}

void CharacterDirectionLocker::ChooseTarget() {
    if (_distanceDatas.empty()) {
        _characterMovement->isFaceDirectionHandled = true;
        SetLockedTarget({});
    } else if (const Ref<Object> best = _distanceDatas.front().DistanceObject();
               best != _lockedTarget && _canChangeLockTarget) {
        // Until the cooldown has passed, the old target stays locked even if another foe now ranks
        // first.
        SetLockedTarget(best);
        ResetLockTImer();
    }
}

void CharacterDirectionLocker::FaceTarget() {
    const float ahead = _lockedTarget->Position().x - Position().x;
    _characterMovement->isFaceDirectionHandled = false;
    // With an offset of 0.3, a target 0.2 away sideways gives 0 and one at -1 gives -1, so a foe
    // almost level with the fighter does not flip it back and forth.
    _characterMovement->ForceFaceDirection(std::abs(ahead) > DistanceDirectionOffset() ? Sign(ahead) : 0);
}

}  // namespace tt
