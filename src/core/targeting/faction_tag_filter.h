#pragma once

#include "core/targeting/tag.h"
#include "engine/physics/physics.h"

namespace tt {

/// Decides whom an attack, aura or sensor of one faction may affect.
/// A collider or a ray hit is judged by its body's object, or by its own if it has no body.
class FactionTagFilter {
public:
    explicit FactionTagFilter(Faction unitFaction = Faction::None) : _unitFaction(unitFaction) {}

    /// The faction decides where the option lets it; everything else is a target if it has a targeted tag.
    static bool IsObjectFactionAndFactionTargeted(Ref<Object> overlapObject, Faction unitFaction,
                                                  const TagList& targetTags, TargetFactionOption option,
                                                  const TagList& excludedTags = {});

    bool IsTargeted(Ref<Object> object, const TagList& targetTags, TargetFactionOption option,
                    const TagList& excludedTags = {}) const;
    std::vector<Ref<Object>> GetAllTargetedObjects(std::vector<Ref<Object>> gameObjects, const TagList& targetTags,
                                                   TargetFactionOption option, const TagList& excludedTags = {}) const;
    Ref<Object> GetFirstTargetedObject(const std::vector<Ref<Object>>& gameObjects, const TagList& targetTags,
                                       TargetFactionOption option, const TagList& excludedTags = {}) const;
    std::vector<Ref<Collider>> GetAllTargetedColliders(std::vector<Ref<Collider>> colliders, const TagList& targetTags,
                                                       TargetFactionOption option,
                                                       const TagList& excludedTags = {}) const;
    Ref<Collider> GetFirstTargetedCollider(const std::vector<Ref<Collider>>& colliders, const TagList& targetTags,
                                           TargetFactionOption option, const TagList& excludedTags = {}) const;
    std::vector<RayHit> GetAllTargetedHits(std::vector<RayHit> hits, const TagList& targetTags,
                                           TargetFactionOption option, const TagList& excludedTags = {}) const;
    RayHit GetFirstTargetedHits(const std::vector<RayHit>& hits, const TagList& targetTags, TargetFactionOption option,
                                const TagList& excludedTags = {}) const;

    static bool DoesExcluded(Ref<Object> checkedObject, const TagList& excludedTags);
    static bool DoesHaveTargetedTag(Ref<Object> checkedObject, const TagList& targetTags,
                                    const TagList& excludedTags = {});
    static bool IsHitSelf(Ref<Object> obj, Ref<Object> hitObj);
    static bool IsHitAllyBuilding(Ref<Object> obj, Ref<Object> hitObj);

private:
    Faction _unitFaction;
};

}  // namespace tt
