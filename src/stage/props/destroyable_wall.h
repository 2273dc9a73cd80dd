#pragma once

#include "core/brings_on.h"
#include "engine/core.h"
#include "engine/render/sprite.h"
#include "stage/props/prop_shake.h"

#include <array>

namespace tt {

class HitBox;
class SpriteRenderer;
class UnitBase;
struct Hit;

/// One segment of a wall or a tower. Bosses wreck it fast and mobs slowly; its fall brings down the segments of the
/// same kind above it.
class DestroyableWall : public Component, public BringsOn {
public:
    void AddBroughtOn(std::vector<Ref<Object>>& templates) const override {
        templates.insert(templates.end(), {_prefabWallDestroyFx, _hittedVfx});
    }
    float PercentHealth() const;

    void Check(Problems& problems) const override;

protected:
    void OnStart() override;
    void OnFrame() override { _shake.Advance(); }

private:
    void UnitBase_OnTakeHit(const Hit& hit);
    void UnitBase_OnDie(Ref<Object> unit, Vec2 force);
    void ShowCracks();
    void BringDownSegmentsAbove(Vec2 force) const;

    Ref<UnitBase> _unitBase;
    Ref<Object> _visual;
    Ref<SpriteRenderer> _wallSprite;
    std::array<Sprite, 3> _wallCrackSprite;  ///< Intact, cracked, badly cracked.
    LayerMask _wallDestroyAffected;
    Ref<HitBox> _hitBoxWallDestroy;    ///< Where it looks for the segments that it carries.
    Ref<Object> _prefabWallDestroyFx;  ///< Carries an FxWallExplode.
    Ref<Object> _hittedVfx;

    PropShake _shake;

    TT_DESCRIBE(DestroyableWall, Component, _unitBase, _visual, _wallSprite, _wallCrackSprite, _wallDestroyAffected,
                _hitBoxWallDestroy, _prefabWallDestroyFx, _hittedVfx)
};

}  // namespace tt
