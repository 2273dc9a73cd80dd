#pragma once

#include "core/targeting/wiring.h"
#include "engine/core.h"

#include <vector>

// Whom an action, a passive or a world object may affect. All of it is worked out at each question, because a pooled
// object serves both sides in turn.

namespace tt {

class Collider;
class HitBox;

/// A side and the rule by which it picks targets. The defaults pick foes.
struct TargetSettings {
    LayerMask targetLayer;
    Faction side = Faction::None;
    Ref<Tag> myTag;
    bool isUsingTag = true;  ///< False makes TargetsIn take everything on the layers, allies too.
    TargetTagOption targetTagOption = TargetTagOption::Hostile;
    TargetFactionOption targetFactionOption = TargetFactionOption::DifferentFaction;

    /// Empty without a tag.
    TagList TargetTags() const;
    /// On a target layer, and fair game by faction and tag.
    bool IsTarget(Ref<Object> object) const;
    /// The objects in the area that the rule lets through.
    std::vector<Ref<Object>> TargetsIn(const HitBox& area) const { return TargetsIn(area, targetLayer); }
    std::vector<Ref<Object>> TargetsIn(const HitBox& area, LayerMask layers) const;
    /// Every collider there that is fair game, so a unit may be listed several times.
    std::vector<Ref<Collider>> TargetedColliders(const HitBox& area, LayerMask layers, const TagList& excluded) const;
};

/// For a component that is told its side by its fighter or its creator, and has its rule from content.
class Targeter : public IUseTargetLayer, public IHaveFaction, public IHaveTag, public TargetSettings {
public:
    LayerMask TargetLayer() const override { return targetLayer; }
    void SetTargetLayer(LayerMask layers) override { targetLayer = layers; }
    Faction SpawnerFaction() const override { return side; }
    void SetSpawnerFaction(Faction faction) override { side = faction; }
    Ref<Tag> MyTag() const override { return myTag; }
    void SetMyTag(Ref<Tag> tag) override { myTag = tag; }

protected:
    ~Targeter() = default;
};

/// For a world object, which is told its rule as well. Until then it is the player's, and its sweeps spare nobody.
class WorldTargeter : public Targeter, public IUseFactionTagFilter {
public:
    bool IsUsingTag() const override { return isUsingTag; }
    void SetIsUsingTag(bool isUsing) override { isUsingTag = isUsing; }
    TargetFactionOption FactionTargetOption() const override { return targetFactionOption; }
    void SetFactionTargetOption(TargetFactionOption option) override { targetFactionOption = option; }
    TargetTagOption TagTargetOption() const override { return targetTagOption; }
    void SetTagTargetOption(TargetTagOption option) override { targetTagOption = option; }
    FactionTagFilter UsedFactionTagFilter() const override { return FactionTagFilter(side); }
    /// The filter always follows `side`.
    void SetUsedFactionTagFilter(FactionTagFilter /*filter*/) override {}

protected:
    WorldTargeter() {
        side = Faction::Player;
        isUsingTag = false;
    }
    ~WorldTargeter() = default;
};

}  // namespace tt
