#pragma once

#include "characters/units/hit.h"
#include "core/targeting/faction_tag_filter.h"
#include "core/targeting/wiring.h"
#include "engine/core.h"

#include <string_view>

namespace tt {

class Body;
class BulletTintBasedOnSide;
class ObjectVisual;
class StruckList;

/// A pooled shot, and the base of all others. It flies straight, strikes the first unit that its side may hurt, and
/// stops at walls. Its creator takes it from the pool, fills the public fields and then calls Launch.
class Bullet : public Component, public IHaveFaction, public IUseTargetLayer {
public:
    Faction side = Faction::None;
    LayerMask targetedLayers;
    bool isUsingTag = false;  ///< Whether the area sweeps of derived kinds filter their targets.
    TagList targetTags;
    TargetFactionOption targetFactionOption = TargetFactionOption::None;
    Hit hit;          ///< Its amount already includes the shooter's damage.
    float speed = 0;  ///< The launch impulse.

    /// `direction` is the shooter's facing. `forceDirection` is a unit vector for kinds that fly at an angle.
    virtual void Launch(float direction, Vec2 forceDirection);
    /// A gunner's lob. Kinds that cannot be thrown fly straight.
    virtual void ThrowAt(Vec3 /*target*/, float direction) { Launch(direction, {}); }
    virtual void InitializeLayers();
    /// Stops it and hands it back to the pool.
    virtual void DisableBullet();

    Faction SpawnerFaction() const override { return side; }
    void SetSpawnerFaction(Faction faction) override { side = faction; }
    LayerMask TargetLayer() const override { return targetedLayers; }
    void SetTargetLayer(LayerMask layers) override { targetedLayers = layers; }
    virtual bool IsUsingTag() const { return isUsingTag; }
    virtual void SetIsUsingTag(bool usesTag) { isUsingTag = usesTag; }
    const TagList& TargetTags() const { return targetTags; }
    void SetTargetTags(TagList tags) { targetTags = std::move(tags); }
    TargetFactionOption BulletTargetFactionOption() const { return targetFactionOption; }
    void SetBulletTargetFactionOption(TargetFactionOption option) { targetFactionOption = option; }

    void Check(Problems& problems) const override;

protected:
    static constexpr float kLifetime = 7;  ///< Seconds of game time.
    /// The name of the delayed call that ends it.
    static constexpr std::string_view kLifetimeCall = "DisableBullet";

    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    /// Replaces the time that it has left.
    void EndAfter(float seconds);
    void ClearTrail();
    /// Whether the debug log remarks on a missing one.
    virtual bool ExpectsTrail() const { return false; }
    /// The launch of the kinds that fly at an angle.
    void LaunchAlong(Vec2 direction);
    /// The contact of the piercing kinds.
    void Pierce(Ref<Collider> other, StruckList& struck) const;
    /// A unit that the targeting rule lets this bullet strike.
    bool MayStrike(Ref<Object> object) const;

    Ref<Body> rb;
    Ref<ObjectVisual> bulletVisual;  ///< Optional.
    Ref<BulletTintBasedOnSide> bulletUniversaelizeColor;
    LayerMask layerMaskSolid;

    float initialGravityScale = 0;
    bool isHitted = false;

    TT_DESCRIBE(Bullet, Component, speed, bulletVisual, side, targetedLayers, isUsingTag, targetTags,
                targetFactionOption, hit, DisableBullet)
};

}  // namespace tt
