/*
 * Declares an action that spawns a single effect at an offset, and a kind of it that also gives
 * the effect a hit. The first does the spawning and leaves Configure empty as the hook that the
 * second fills.
 */
#pragma once

#include "core/brings_on.h"
#include "skills/actions/action.h"
#include "skills/hand_over.h"
#include "skills/pooled_effects.h"

namespace tt {

/// Takes one effect from the pool, at an offset in world units from a point.
class Action_GenerateEffectPos : public Action, public BringsOn {
public:
    void AddBroughtOn(std::vector<Ref<Object>>& templates) const override { templates.push_back(effectPrefab); }
    void Execute() override;
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    // Runs after parenting and mirroring, and not at all when the pool had nothing to give.
    virtual void Configure(Ref<Object> /*effect*/) {}

private:
    Ref<CharacterMainController> mainController;
    Ref<Object> effectPrefab;
    Ref<Object> trfBase;  ///< Default: this object.
    Vec3 effectPositionFromBase;
    EffectParentType parentType = EffectParentType::Default;
    // When false, a facing of 1 is used for both the offset and the mirroring.
    bool isAffectedByFacingDirection = true;

    TT_DESCRIBE(Action_GenerateEffectPos, Action, mainController, effectPrefab, trfBase, effectPositionFromBase,
                parentType, isAffectedByFacingDirection)
};

class Action_GenerateEffectPos_WithHit : public Action_GenerateEffectPos, public Targeter, public HitGiver {
protected:
    void OnCreate() override;
    void Configure(Ref<Object> effect) override { Arm(effect, *this); }

    // These fields are inherited from the targeting and hit bases, and are listed here to be
    // described with this class.
    TT_DESCRIBE(Action_GenerateEffectPos_WithHit, Action_GenerateEffectPos, hitStat, baseDamage, characterBase,
                isUsingTag, targetTagOption, targetFactionOption)
};

}  // namespace tt
