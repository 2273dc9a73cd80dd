#pragma once

#include "engine/core.h"

namespace tt {

class CharacterData;
class UnitBase;

/// When a base prop dies, destroys every unit of one kind along a ray: the storeys above a ground floor, say.
class ChainReactionDestoryObject : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Base_OnDie();

    Ref<UnitBase> _baseObjecUnitBase;
    Ref<CharacterData> _targetUnitData;
    Ref<Object> _targetCastPosition;
    Vec2 _targetCastDirection{0, 1};
    float _targetCastDistance = 10;
    LayerMask _targetLayer;

    TT_DESCRIBE(ChainReactionDestoryObject, Component, _baseObjecUnitBase, _targetUnitData, _targetCastPosition,
                _targetCastDirection, _targetCastDistance, _targetLayer)
};

}  // namespace tt
