#pragma once

#include "skills/actions/queries/action_hitbox.h"

namespace tt {

class Stats;

/// Finds the targets in an area. The kinds below it put objects on them.
class Action_OverlapHitbox : public Action_Hitbox {
public:
    void Execute() override { FindTargets(Position(), _excludedTags); }

protected:
    /// The target for a list's entry: the last one serves all entries beyond it. Empty when none was found.
    Ref<Object> TargetFor(std::size_t index) const;

private:
    TagList _excludedTags;

    TT_DESCRIBE(Action_OverlapHitbox, Action_Hitbox, _excludedTags, isUsingTag, targetTagOption, targetFactionOption)
};

/// Where the two movers that mind a facing put things.
class Action_OverlapHitbox_FacedMover : public Action_OverlapHitbox {
protected:
    void OnCreate() override;
    /// Beside the target, or at the default position for none.
    Vec3 PlaceAt(Ref<Object> target) const;

private:
    Ref<Stats> _ownerStat;
    Vec3 _positionOffset;
    bool _isOffsetBasedOnOwnerDirection = true;  ///< False mirrors the offset by the target's facing.
    Vec3 _defaultPosition;                       ///< From this object, and mirrored with it.

    TT_DESCRIBE(Action_OverlapHitbox_FacedMover, Action_OverlapHitbox, _ownerStat, _positionOffset,
                _isOffsetBasedOnOwnerDirection, _defaultPosition)
};

/// Moves an object to another target each time. Switching the action makes all targets new again.
class Action_OverlapHitbox_MoveBetweenUnit : public Action_OverlapHitbox_FacedMover {
public:
    void Execute() override;
    void EnableAction(bool isActionEnabled) override;

protected:
    void OnCreate() override;
    virtual void MoveToDefault() { _movedObject->SetPosition(PlaceAt({})); }

private:
    Ref<Object> _movedObject;  ///< Default: the fighter.
    std::vector<Ref<Object>> _trackedUnit;

    TT_DESCRIBE(Action_OverlapHitbox_MoveBetweenUnit, Action_OverlapHitbox_FacedMover, _movedObject)
};

/// Puts each of its objects beside a target.
class Action_OverlapHitbox_MoveToUnit : public Action_OverlapHitbox_FacedMover {
public:
    void Execute() override;

private:
    std::vector<Ref<Object>> _movedObjects;

    TT_DESCRIBE(Action_OverlapHitbox_MoveToUnit, Action_OverlapHitbox_FacedMover, _movedObjects)
};

/// The same with an offset that is never mirrored, and may be random.
class Action_OverlapHitbox_MoveToPos : public Action_OverlapHitbox {
public:
    void Execute() override;

protected:
    virtual void RandomOffset();

private:
    std::vector<Ref<Object>> _movedObjects;
    Vec3 _positionOffset;
    bool disableY = false;  ///< The objects keep their height.
    bool useRandomX = false;
    float offset = 0;           ///< The random x lies between 0 and this.
    Ref<Object> _defaultPoint;  ///< For when there is no target; without it they go to the world's origin.

    TT_DESCRIBE(Action_OverlapHitbox_MoveToPos, Action_OverlapHitbox, _movedObjects, _positionOffset, disableY,
                useRandomX, offset, _defaultPoint)
};

}  // namespace tt
