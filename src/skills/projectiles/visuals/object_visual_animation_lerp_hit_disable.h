#pragma once

#include "characters/units/hit.h"
#include "core/targeting/tag.h"
#include "core/targeting/wiring.h"
#include "skills/projectiles/visuals/object_visual.h"

#include <vector>

namespace tt {

class HitBox;
class UnitBase;

/// A visual that jumps onto a target at its clip's "Lerp", and strikes all in range at its "Hit".
class ObjectVisual_AnimationLerpHitDisable : public ObjectVisual, public IUseHit {
public:
    Hit& HitStat() override { return hitStat; }
    void SetHitStat(const Hit& hit) override { hitStat = hit; }
    float BaseDamage() const override { return baseDamage; }
    void SetBaseDamage(float damage) override { baseDamage = damage; }

protected:
    void OnEnable() override;

private:
    void ClipEventReceived(std::string_view eventName);
    std::vector<Ref<Collider>> FindTargets() const;
    void JumpOntoTarget();
    void StrikeTargets();

    Ref<Object> objMove;  ///< The part that jumps.
    Hit hitStat;
    float baseDamage = 10;
    Ref<UnitBase> unitBase;  ///< If set, its damage replaces `baseDamage` at each activation.
    Ref<HitBox> detectRange;
    LayerMask targetLayer;
    Ref<Tag> myTag;
    Faction myFaction = Faction::Player;
    TargetTagOption targetTagOption = TargetTagOption::Hostile;
    TargetFactionOption targetFactionOption = TargetFactionOption::DifferentFaction;
    TagList excludedTags;

    TT_DESCRIBE(ObjectVisual_AnimationLerpHitDisable, ObjectVisual, objMove, hitStat, baseDamage, unitBase, detectRange,
                targetLayer, myTag, myFaction, targetTagOption, targetFactionOption, excludedTags)
};

}  // namespace tt
