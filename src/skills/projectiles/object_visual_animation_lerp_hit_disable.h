#pragma once

#include "characters/units/hit.h"
#include "core/targeting/tag.h"
#include "core/targeting/wiring.h"
#include "skills/projectiles/object_visual.h"

#include <vector>

namespace tt {

class HitBox;
class UnitBase;

/// A visual that jumps onto a target at its clip's "Lerp", and strikes all in range at its "Hit".
class ObjectVisual_AnimationLerpHitDisable : public ObjectVisual, public IUseHit {
public:
    Hit& HitStat() override { return _hitStat; }
    void SetHitStat(const Hit& hit) override { _hitStat = hit; }
    float BaseDamage() const override { return _baseDamage; }
    void SetBaseDamage(float damage) override { _baseDamage = damage; }

protected:
    void OnEnable() override;

private:
    void ClipEventReceived(std::string_view eventName);
    std::vector<Ref<Collider>> FindTargets() const;
    void JumpOntoTarget();
    void StrikeTargets();

    Ref<Object> _objMove;  ///< The part that jumps.
    Hit _hitStat;
    float _baseDamage = 10;
    Ref<UnitBase> _unitBase;  ///< If set, its damage replaces `_baseDamage` at each activation.
    Ref<HitBox> _detectRange;
    LayerMask _targetLayer;
    Ref<Tag> _myTag;
    Faction _myFaction = Faction::Player;
    TargetTagOption _targetTagOption = TargetTagOption::Hostile;
    TargetFactionOption _targetFactionOption = TargetFactionOption::DifferentFaction;
    TagList _excludedTags;

    TT_DESCRIBE(ObjectVisual_AnimationLerpHitDisable, ObjectVisual, _objMove, _hitStat, _baseDamage, _unitBase,
                _detectRange, _targetLayer, _myTag, _myFaction, _targetTagOption, _targetFactionOption, _excludedTags)
};

}  // namespace tt
