#pragma once

#include "characters/units/hit.h"
#include "core/targeting/wiring.h"
#include "skills/actions/action.h"

#include <vector>

namespace tt {

class CharacterBase;

/// Hands a hit, and the fighter's damage and targets, to objects that strike by themselves.
class Action_AssignHit : public Action, public IUseTargetLayer, public IHaveTag {
public:
    void Execute() override;

    LayerMask TargetLayer() const override { return _targetLayer; }
    void SetTargetLayer(LayerMask layers) override { _targetLayer = layers; }
    Ref<Tag> MyTag() const override { return _myTag; }
    void SetMyTag(Ref<Tag> tag) override { _myTag = tag; }

protected:
    void OnCreate() override;

private:
    Ref<CharacterBase> _characterBase;  ///< Default: the fighter above, which is also the hit's default source.
    std::vector<Ref<Object>> _assignedObjects;
    Hit _hitStat;
    LayerMask _targetLayer;
    Ref<Tag> _myTag;

    TT_DESCRIBE(Action_AssignHit, Action, _characterBase, _assignedObjects, _hitStat, _targetLayer, _myTag)
};

}  // namespace tt
