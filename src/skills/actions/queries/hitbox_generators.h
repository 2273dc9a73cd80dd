/*
 * Declares two hitbox actions that place pooled effects and, for each, a variant that arms them
 * with a hit. The base classes own the whole Execute sequence and leave Configure as an empty
 * hook; a WithHit variant overrides it to pass on the settings inherited from HitGiver. Both bases
 * also list their effect template through AddBroughtOn.
 */
#pragma once

#include "core/brings_on.h"
#include "skills/actions/queries/action_hitbox.h"
#include "skills/pooled_effects.h"

namespace tt {

/// Puts an effect on every collider in the area whose object has one of the listed tags.
class Action_Hitbox_GenerateEffect : public Action_Hitbox, public BringsOn {
public:
    void AddBroughtOn(std::vector<Ref<Object>>& templates) const override { templates.push_back(spawnEffect); }
    void Execute() override;
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    virtual void SortSpawnPosition();
    // Called once for each effect that was really drawn, after its parent is set, so an override
    // need not test for an empty reference.
    virtual void Configure(Ref<Object> /*effect*/) {}
    /// Runs instead when the pool had nothing to give.
    virtual void Missed() {}

private:
    Ref<CharacterMainController> characterMainController;
    Ref<Object> spawnEffect;
    std::vector<std::string> useTags;
    // Added to the collider's position without regard to facing: with {1, 0, 0}, a collider at x =
    // 4 gives x = 5 either way.
    Vec3 offset;
    EffectParentType parentType = EffectParentType::Default;  ///< FxPooler counts as Default.
    // Scratch list of one Execute: SortSpawnPosition clears it before refilling, so nothing
    // carries over from an earlier cast.
    std::vector<Vec3> spawnPositions;

    TT_DESCRIBE(Action_Hitbox_GenerateEffect, Action_Hitbox, characterMainController, spawnEffect, useTags, offset,
                parentType)
};

class Action_Hitbox_GenerateEffect_WithHit : public Action_Hitbox_GenerateEffect, public HitGiver {
protected:
    void OnCreate() override;
    void Configure(Ref<Object> effect) override { Arm(effect, *this); }
    // Each position ends in either Configure or Missed, so a failed draw is reported here instead
    // of being armed.
    void Missed() override { SayNothingToArm(*this); }

    TT_DESCRIBE(Action_Hitbox_GenerateEffect_WithHit, Action_Hitbox_GenerateEffect, hitStat, baseDamage, characterBase,
                isUsingTag, targetTagOption, targetFactionOption)
};

/// Puts one effect on whatever is in the area, a living unit if there is one.
class Action_Hitbox_GenerateEffectPos : public Action_Hitbox, public BringsOn {
public:
    void AddBroughtOn(std::vector<Ref<Object>>& templates) const override { templates.push_back(effectPrefab); }
    void Execute() override;
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    virtual void Configure(Ref<Object> /*effect*/) {}

private:
    Ref<Object> ChooseTarget() const;

    Ref<CharacterMainController> mainController;
    Ref<Object> effectPrefab;
    EffectParentType parentType = EffectParentType::Default;
    bool isAffectedByFacingDirection = true;

    TT_DESCRIBE(Action_Hitbox_GenerateEffectPos, Action_Hitbox, mainController, effectPrefab, parentType,
                isAffectedByFacingDirection)
};

class Action_Hitbox_GenerateEffectPos_WithHit : public Action_Hitbox_GenerateEffectPos, public HitGiver {
protected:
    void OnCreate() override;
    void Configure(Ref<Object> effect) override { Arm(effect, *this); }

    TT_DESCRIBE(Action_Hitbox_GenerateEffectPos_WithHit, Action_Hitbox_GenerateEffectPos, hitStat, baseDamage,
                characterBase, isUsingTag, targetTagOption, targetFactionOption)
};

}  // namespace tt
