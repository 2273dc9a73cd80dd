#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class ObjectVisual;
class UnitBase;
struct Hit;

/// A base to destroy or to defend. It counts as a unit of its section until it falls, and is hidden once its collapse
/// is over.
class Building : public Component {
public:
    Ref<UnitBase> unitBase;

    /// Hides the fallen building.
    void EndGame();

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DelayRegist();
    void UnitBase_OnTakeHit(const Hit& hit);
    void UnitBase_OnDie();

    Ref<Object> _visual;  ///< The parent of its parts.
    Ref<Collider> _buildingCollider;
    Ref<Object> _hittedVfx;
    float _damageScaleforVfx = 10;  ///< The least stagger that it reacts to.
    float _minVfxPosOffset = -1;
    float _maxVfxPosOffset = 1;

    std::vector<Ref<ObjectVisual>> _buildingObjectVisuals;
    bool _isRegistered = false;

    TT_DESCRIBE(Building, Component, unitBase, _visual, _buildingCollider, _hittedVfx, _damageScaleforVfx,
                _minVfxPosOffset, _maxVfxPosOffset)
};

}  // namespace tt
