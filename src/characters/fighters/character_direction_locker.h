/*
 * Declares the lock-on component, its settings and the state it carries from frame to frame.
 * ToggleLock switches it, OnFrame does the work while it is on, and the two events tell listeners
 * about the switch and the target.
 */
#pragma once

#include "core/sorters.h"
#include "core/targeting/faction_tag_filter.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class CharacterMovement;
class HitBox;
class Stats;
class Tag;
class UnitBase;

using CharacterDirectionLockerEvent = Event<bool>;
using CharacterDirectionLockerObjectEvent = Event<Ref<Object>>;

/// Lock-on: keeps the fighter turned to the nearest foe, and prefers those in front.
class CharacterDirectionLocker : public Component {
public:
    CharacterDirectionLockerEvent LockToggled;
    CharacterDirectionLockerObjectEvent LockedTargetChanged;  ///< Empty when the lock is lost.
    bool useHeadPoint = false;
    Ref<Object> headPoint;  ///< Where the HUD puts its marker on this fighter.

    bool IsLockOn() const { return _isLockOn; }
    bool UseHeadPoint() const { return useHeadPoint; }
    // The absolute value lets a negative setting work like a positive one.
    float DistanceDirectionOffset() const { return std::abs(_distanceDirectionOffset); }
    float sqrPriorityDistanceReduction() const { return _priorityDistanceReduction * _priorityDistanceReduction; }

    void ToggleLock(bool isLockOn);
    void SetLockedTarget(Ref<Object> target);
    // Starts the cooldown; TargetTimerHandler ends it.
    void ResetLockTImer();
    void TargetTimerHandler();

protected:
    // Clears only the flag: no event is raised and the locked target stays as it was.
    void OnEnable() override { _isLockOn = false; }
    void OnStart() override;
    void OnFrame() override;

private:
    void RankCandidates();
    void ChooseTarget();
    void FaceTarget();

    Ref<UnitBase> _unitBase;
    Ref<CharacterMovement> _characterMovement;
    Ref<Stats> _characterStat;
    // May be empty, in which case no target is sought or faced.
    Ref<HitBox> _targetDetectionArea;
    LayerMask _targetLayer;
    std::vector<Ref<Tag>> _excludedTags;
    // In seconds; the timer must exceed it before the target can change.
    float _targetChangeCooldown = 0.5f;
    float _distanceDirectionOffset = 0.3f;  ///< A target this near sideways turns nobody.
    float _priorityDistanceReduction = 2;

    bool _isLockOn = false;
    // Starts true so that the first choice is not delayed.
    bool _canChangeLockTarget = true;
    float _targetChangeTimer = 0;
    std::vector<Ref<Tag>> _targetTags;
    FactionTagFilter _factionTagFilter;
    // Rebuilt on each ranking, with the best candidate at the front.
    std::vector<DistanceData> _distanceDatas;
    // Change it through SetLockedTarget, or listeners will not hear of it.
    Ref<Object> _lockedTarget;

    TT_DESCRIBE(CharacterDirectionLocker, Component, _unitBase, _characterMovement, _characterStat,
                _targetDetectionArea, _targetLayer, _excludedTags, _targetChangeCooldown, _distanceDirectionOffset,
                _priorityDistanceReduction, useHeadPoint, headPoint)
};

}  // namespace tt
