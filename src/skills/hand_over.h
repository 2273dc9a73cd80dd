#pragma once

#include "characters/units/hit.h"
#include "core/targeting/wiring.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class CharacterBase;
class HitBox;
class Targeting;

/// A side and the rule by which it picks targets. The defaults pick foes.
struct TargetSettings {
    LayerMask targetLayer;
    Faction faction = Faction::None;
    Ref<Tag> myTag;
    bool isUsingTag = true;  ///< False takes everything on the layers, allies too.
    TargetTagOption targetTagOption = TargetTagOption::Hostile;
    TargetFactionOption targetFactionOption = TargetFactionOption::DifferentFaction;

    /// Empty without a tag.
    TagList TargetTags() const;
    /// The objects in the area that the rule lets through.
    std::vector<Ref<Object>> TargetsIn(const HitBox& area) const { return TargetsIn(area, targetLayer); }
    std::vector<Ref<Object>> TargetsIn(const HitBox& area, LayerMask layers) const;
};

/// How a creator passes its side and its hit on. Both reach every user on an object and its active children.
namespace HandOver {

/// Layers, faction, tag, the filter's options and a filter for that faction.
void Settings(const TargetSettings& settings, Ref<Object> receiver);
/// The same for one projectile, which is also given the list of tags to strike.
void Aim(const TargetSettings& settings, Targeting& projectile);

/// A copy of `hit`, and the damage that its amount multiplies. A hit without a source leaves each its own.
void HitAndDamage(const Hit& hit, float baseDamage, Ref<Object> receiver);

/// What a projectile carries: no stun, no hit lag and the default colour, with the amount multiplied by `damage`.
Hit ProjectileCopy(const Hit& hit, float damage = 1);

}  // namespace HandOver

/// For a component that is told its side by its fighter or its creator.
class Targeter : public IUseTargetLayer, public IHaveFaction, public IHaveTag, public TargetSettings {
public:
    LayerMask TargetLayer() const override { return targetLayer; }
    void SetTargetLayer(LayerMask layers) override { targetLayer = layers; }
    Faction SpawnerFaction() const override { return faction; }
    void SetSpawnerFaction(Faction side) override { faction = side; }
    Ref<Tag> MyTag() const override { return myTag; }
    void SetMyTag(Ref<Tag> tag) override { myTag = tag; }

protected:
    ~Targeter() = default;
};

/// For an action that arms what it creates with a hit.
class HitGiver : public IUseHit {
public:
    Hit& HitStat() override { return hitStat; }
    void SetHitStat(const Hit& hit) override { hitStat = hit; }
    float BaseDamage() const override { return baseDamage; }
    void SetBaseDamage(float damage) override { baseDamage = damage; }

protected:
    ~HitGiver() = default;

    /// Makes the unit above the source of the hit and of its damage, unless content names others.
    void FindWielder(const Component& action);
    /// Both hand-overs, with the wielder's damage at this moment.
    void Arm(Ref<Object> receiver, const TargetSettings& settings);

    Ref<CharacterBase> characterBase;
    Hit hitStat;           ///< Its amount is a factor of the damage.
    float baseDamage = 1;  ///< Counts while there is no wielder.
};

}  // namespace tt
