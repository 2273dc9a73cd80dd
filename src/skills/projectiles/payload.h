#pragma once

#include "characters/units/hit.h"
#include "core/targeting/wiring.h"
#include "engine/core.h"
#include "skills/actions/action_series.h"

#include <vector>

// What a creator hands to a world object: whom it may hurt, and with what. Nothing here is remembered from an earlier
// hand-over, because a pooled object serves both sides in turn.

namespace tt {

class Action;
class HitBox;
class UnitBase;

class Targeting : public IHaveFaction, public IHaveTag, public IUseTargetLayer, public IUseFactionTagFilter {
public:
    Faction side = Faction::Player;
    LayerMask targetLayer;
    Ref<Tag> myTag;
    bool isUsingTag = false;  ///< Whether sweeps spare those that the rule rejects. Contacts always do.
    TagList targetTags;
    TargetFactionOption targetFactionOption = TargetFactionOption::DifferentFaction;
    TargetTagOption targetTagOption = TargetTagOption::Hostile;

    /// On a target layer, and fair game by faction and tag.
    bool IsTarget(Ref<Object> object) const;
    /// The living units in the area that a sweep may strike.
    std::vector<Ref<UnitBase>> UnitsToSweep(Ref<HitBox> area) const;
    /// Passes all of this on to the actions that take it.
    void HandTo(const std::vector<Ref<Action>>& actions) const;

    Faction SpawnerFaction() const override { return side; }
    void SetSpawnerFaction(Faction faction) override { side = faction; }
    Ref<Tag> MyTag() const override { return myTag; }
    void SetMyTag(Ref<Tag> tag) override { myTag = tag; }
    LayerMask TargetLayer() const override { return targetLayer; }
    void SetTargetLayer(LayerMask layers) override { targetLayer = layers; }
    bool IsUsingTag() const override { return isUsingTag; }
    void SetIsUsingTag(bool isUsing) override { isUsingTag = isUsing; }
    TargetFactionOption FactionTargetOption() const override { return targetFactionOption; }
    void SetFactionTargetOption(TargetFactionOption option) override { targetFactionOption = option; }
    TargetTagOption TagTargetOption() const override { return targetTagOption; }
    void SetTagTargetOption(TargetTagOption option) override { targetTagOption = option; }
    FactionTagFilter UsedFactionTagFilter() const override { return FactionTagFilter(side); }
    /// The filter always follows `side`.
    void SetUsedFactionTagFilter(FactionTagFilter /*filter*/) override {}
};

class HitCarrier : public IUseHit {
public:
    Hit hit;
    float baseDamage = 0;  ///< Counts only while the hit's source is no fighter.
    DamageType damageType = DamageType::NormalDamage;

    /// Deals `multiplier` times the base damage, coming from `from`, and shows `effect` on the unit if there is one.
    void Strike(Ref<UnitBase> unit, float multiplier, Ref<Object> from, Ref<Object> effect = {}) const;

    Hit& HitStat() override { return hit; }
    void SetHitStat(const Hit& stat) override { hit = stat; }
    /// Follows the source's damage as it is now.
    float BaseDamage() const override;
    void SetBaseDamage(float damage) override { baseDamage = damage; }
};

/// The objects struck in one flight, so that each is struck once.
class StruckList {
public:
    /// False if it was listed already.
    bool Add(Ref<Object> object);
    void Clear() { _objects.clear(); }

private:
    std::vector<Ref<Object>> _objects;
};

/// Ground, walls and doors.
LayerMask SolidLayers();
/// False before a match is ready and after it is over; true outside a match.
bool IsFightOn();
Ref<UnitBase> LivingUnitOf(Ref<Object> object);
std::vector<Ref<UnitBase>> LivingUnitsOf(const std::vector<Ref<Object>>& objects);
/// A copy, since the target changes the record that it is given.
void DeliverCopy(Hit hit, Ref<Collider> struck);
/// From the scene's pool; empty without a template.
Ref<Object> GeneratePooled(Ref<Object> effect, Vec3 position);
/// Mirrors the object to face left for a negative direction.
void FaceAlong(Ref<Object> object, float direction);

}  // namespace tt
