#pragma once

#include "skills/projectiles/strikes.h"

#include <string>

namespace tt {

class ObjectVisual;
class UnscaleTimeTransformMovement;
struct RayHit;

/// A falling rock, which rolls for each surface ahead of it whether to break there.
class DropRockMissile : public Component {
public:
    virtual void CastForFloor();
    virtual void CheckIfHit(const RayHit& raycastHit2D);
    /// Stops, and plays the break.
    virtual void Hit();
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnFrame() override { CastForFloor(); }

    Ref<ObjectVisual> objectVisual;

private:
    LayerMask platformLayer;
    float popOnPlatformChance = 0.5f;
    LayerMask groundLayer;
    float popOnGroundChance = 1;
    std::vector<std::string> ignoreLayer;  ///< Object tags, whatever the name says.
    Ref<Object> raycastSource;             ///< By default the rock itself.
    Vec2 raycastDirection{0, -1};
    float raycastDistance = 1;
    Ref<UnscaleTimeTransformMovement> unscaleMovement;

    Ref<Object> hittedObject;  ///< The surface rolled for last.
    bool isHit = false;

    TT_DESCRIBE(DropRockMissile, Component, objectVisual, platformLayer, popOnPlatformChance, groundLayer,
                popOnGroundChance, ignoreLayer, raycastSource, raycastDirection, raycastDistance, unscaleMovement)
};

/// Also breaks on targets and solids, and its break clip's "Hit" and "LastHit" strike all around.
/// The hit's amount multiplies the owner's damage.
class DropRockMissile_SplashHit : public DropRockMissile, public WorldTargeter, public HitCarrier {
public:
    virtual void HitInside();
    virtual void HitTarget(Ref<UnitBase> targetUnit) { Strike(targetUnit, hit.amount, Owner()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    virtual void ObjectVisual_AnimationEventTriggered(std::string_view eventName);

private:
    Ref<HitBox> hitBox;

    TT_DESCRIBE(DropRockMissile_SplashHit, DropRockMissile, damageType, hitBox)
};

}  // namespace tt
