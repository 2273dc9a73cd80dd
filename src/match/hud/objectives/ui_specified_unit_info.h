#pragma once

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class GameObjective;
class Image;

/// One entry of a list of units: an icon and what is left of the health. It goes when its unit dies.
class UI_SpecifiedUnitInfo : public Component {
public:
    Ref<Image> unitIcon;
    Ref<Image> hpFill;

    void GetUnit(Ref<Object> unitPass);
    /// Follows the enemy's war pool if `isWin`, and otherwise the player's.
    void InitializeWarForces(Ref<GameObjective> gameObjective, bool isWin);
    void GetInfo(Sprite icon);
    /// Shows all but full health.
    void UpdateHpBar();

private:
    void OnUnitHPChange();
    void ShowFill(float share);

    Ref<Object> unit;

    TT_DESCRIBE(UI_SpecifiedUnitInfo, Component, unitIcon, hpFill, UpdateHpBar)
};

}  // namespace tt
