#pragma once

#include "engine/core.h"
#include "match/hud/world/world_scene_hp_bar.h"

namespace tt {

class UnitBase;

/// Keeps a health bar over a unit for as long as it is enabled.
class CharacterWorldHealthBarGenerator : public Component {
public:
    void UpdateHpBarType(HpBarType type, Ref<UnitBase> unit);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Object> _worldHpBarPrefab;
    Ref<UnitBase> _unitBase;        ///< Default: the one on or above this object.
    Ref<Object> _trackedTransform;  ///< Default: this object.
    Vec3 _hpBarScale{1, 1, 1};
    HpBarType _hpBarType = HpBarType::Normal;
    Ref<WorldSceneHpBar> _worldSceneHpBar;

    TT_DESCRIBE(CharacterWorldHealthBarGenerator, Component, _worldHpBarPrefab, _unitBase, _trackedTransform,
                _hpBarScale, _hpBarType)
};

}  // namespace tt
