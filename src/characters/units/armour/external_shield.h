#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"

namespace tt {

class ObjectVisual;
class UnitBase;

/// A carried shield. It only shows what happens: the blocking is its owner's `isBlockingExternal`.
class ExternalShield : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttackBlockedHandler();
    void TakeHitHandler(Hit& hit, Ref<Object> hittedUnit);

    Ref<UnitBase> _ownerUnitBase;
    Ref<ObjectVisual> _shieldVisual;
    Color _shieldKnockdownHitColor{1, 0.45f, 0.3f, 1};

    TT_DESCRIBE(ExternalShield, Component, _ownerUnitBase, _shieldVisual, _shieldKnockdownHitColor)
};

}  // namespace tt
