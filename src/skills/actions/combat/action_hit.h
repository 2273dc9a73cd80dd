#pragma once

#include "characters/units/hit.h"
#include "core/targeting/tag.h"
#include "core/targeting/wiring.h"
#include "skills/actions/action.h"

#include <vector>

namespace tt {

class CharacterBase;
class HitBox;

/// A skill's melee hit: strikes everything in a hit box, once or in every frame and step until it is switched off.
class Action_Hit : public Action, public IUseTargetLayer, public IHaveTag {
public:
    void Execute() override;

    const Hit& AppliedHit() const { return _hit; }
    float HitBuffPercentage() const { return _hitBuffPercentage; }
    /// 0.5 is half as much again. Lasts until the action is next switched off.
    void SetHitBuffPercentage(float buff) { _hitBuffPercentage = buff; }

    LayerMask TargetLayer() const override { return _targetLayer; }
    void SetTargetLayer(LayerMask layers) override { _targetLayer = layers; }
    Ref<Tag> MyTag() const override { return _myTag; }
    void SetMyTag(Ref<Tag> tag) override { _myTag = tag; }

protected:
    void OnCreate() override;
    void OnFrame() override { HitAttack(); }
    void OnStep() override { HitAttack(); }
    void OnDisable() override { _hitBuffPercentage = 0; }

private:
    void HitAttack();

    bool _hitEachFrame = false;
    Ref<CharacterBase> _characterBase;  ///< Default: the fighter above.
    Hit _hit;                           ///< Its amount is a factor of that fighter's damage; its source defaults to it.
    Ref<HitBox> _hitBox;                ///< Default: the one beside this action.
    bool _isUsingTag = true;
    TargetFactionOption _targetFactionOption = TargetFactionOption::DifferentFaction;
    LayerMask _targetLayer;
    Ref<Tag> _myTag;

    float _hitBuffPercentage = 0;
    std::vector<Ref<Object>> _colliders;  ///< The units that this sweep has struck.

    TT_DESCRIBE(Action_Hit, Action, _hitEachFrame, _characterBase, _hit, _hitBox, _isUsingTag, _targetFactionOption,
                _targetLayer, _myTag)
};

}  // namespace tt
