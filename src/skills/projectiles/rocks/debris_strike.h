#pragma once

#include "characters/units/hit.h"
#include "core/game_types.h"
#include "engine/core.h"
#include "engine/render/sprite.h"

#include <vector>

namespace tt {

class HitBox;
class SpriteRenderer;

/// A falling piece of rubble. While its clip says so it strikes one new unit each frame, friend or foe on its layers.
class DebrisStrike : public Component {
public:
    /// For the clip: "HitStart" or "HitFinish".
    void Action(std::string_view nameAction);
    void InitializeThunderStrike(Faction side, const Hit& hitSource);
    /// The same with the hit that content gave it.
    void TakeSide(Faction side) { InitializeThunderStrike(side, hit); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    Ref<SpriteRenderer> debrisSprite;
    std::vector<Sprite> debrisSpritesChoice;
    Ref<Object> parent;  ///< Switched off at the end. Default: this object.
    LayerMask layerHit;
    Ref<HitBox> hitBox;
    Hit hit;
    std::vector<Ref<Object>> enemiesHitted;
    bool hitActive = false;

    TT_DESCRIBE(DebrisStrike, Component, debrisSprite, debrisSpritesChoice, parent, layerHit, hitBox, hit, Action,
                TakeSide)
};

}  // namespace tt
