/*
 * Decides whether a unit of one faction may target a candidate: an object, a collider or a ray
 * hit, alone or in a list. The member functions pack their arguments and the stored faction into a
 * Query, which reduces each candidate to the object it stands for and hands that to
 * IsObjectFactionAndFactionTargeted. There the faction is weighed first, and the tag lists settle
 * what the faction leaves open. The faction is the only state, so calls may come in any order.
 */
#include "core/targeting/faction_tag_filter.h"

#include "core/targeting/wiring.h"
#include "core/utils/list_utils.h"

namespace tt {
namespace {

Ref<Tag> TagOf(Ref<Object> object) {
    const Ref<IHaveTag> tagged = object->Get<IHaveTag>();
    return tagged ? tagged->MyTag() : nullptr;
}

Ref<Object> JudgedBy(Ref<Object> object) { return object; }
// An empty collider becomes an empty object, which the rule refuses, so lists may hold empty
// entries.
Ref<Object> JudgedBy(Ref<Collider> collider) { return collider ? collider->AttachedObject() : nullptr; }
Ref<Object> JudgedBy(const RayHit& hit) { return JudgedBy(hit.collider); }

/// One query, put to a list of objects, colliders or ray hits.
struct Query {
    Faction faction;
    // Both tag lists are held by reference, so a Query must not outlive them; the callers below
    // build and use it in one expression.
    const TagList& targetTags;
    TargetFactionOption option;
    const TagList& excludedTags;

    template <class Candidate>
    bool operator()(const Candidate& candidate) const {
        return FactionTagFilter::IsObjectFactionAndFactionTargeted(JudgedBy(candidate), faction, targetTags, option,
                                                                   excludedTags);
    }

    template <class Candidate>
    std::vector<Candidate> All(std::vector<Candidate> candidates) const {
        // Keeps the order and any duplicates: two colliders of one body both stay.
        std::erase_if(candidates, std::not_fn(*this));
        return candidates;
    }

    template <class Candidate>
    Candidate First(const std::vector<Candidate>& candidates) const {
        // First means first in list order, so it is the nearest only if the caller sorted by
        // distance. Without a match the result is a default-built Candidate.
        const auto found = std::find_if(candidates.begin(), candidates.end(), *this);
        return found == candidates.end() ? Candidate{} : *found;
    }
};

}  // namespace

bool FactionTagFilter::IsObjectFactionAndFactionTargeted(Ref<Object> overlapObject, Faction unitFaction,
                                                         const TagList& targetTags, TargetFactionOption option,
                                                         const TagList& excludedTags) {
    if (!overlapObject) return false;
    // Objects without IHaveFaction skip the switch, so even All leaves them to their tag.
    if (const Ref<IHaveFaction> member = overlapObject->Get<IHaveFaction>()) {
        const bool isAlly = member->SpawnerFaction() == unitFaction;
        switch (option) {
            // This case and the next read neither tag list, so an excluded tag does not spare the
            // object.
            case TargetFactionOption::All: return true;
            case TargetFactionOption::DifferentFactionIgnoreTag: return !isAlly;
            case TargetFactionOption::SameFaction:
                // An ally still needs a targeted tag; anyone else is refused whatever the tag.
                if (!isAlly) return false;
                break;
            case TargetFactionOption::DifferentFaction:
                // A foe needs no targeted tag, just one that is not excluded. With targetTags {A}
                // and excludedTags {B}, foes tagged A, C or nothing are targets and a foe tagged B
                // is not; of the allies only those tagged A pass, in the test at the end.
                if (!isAlly) return !DoesExcluded(overlapObject, excludedTags);
                break;
            case TargetFactionOption::None: break;
        }
    }
    return DoesHaveTargetedTag(overlapObject, targetTags, excludedTags);
}

bool FactionTagFilter::IsTargeted(Ref<Object> object, const TagList& targetTags, TargetFactionOption option,
                                  const TagList& excludedTags) const {
    return Query{_unitFaction, targetTags, option, excludedTags}(object);
}

std::vector<Ref<Object>> FactionTagFilter::GetAllTargetedObjects(std::vector<Ref<Object>> gameObjects,
                                                                 const TagList& targetTags, TargetFactionOption option,
                                                                 const TagList& excludedTags) const {
    return Query{_unitFaction, targetTags, option, excludedTags}.All(std::move(gameObjects));
}

Ref<Object> FactionTagFilter::GetFirstTargetedObject(const std::vector<Ref<Object>>& gameObjects,
                                                     const TagList& targetTags, TargetFactionOption option,
                                                     const TagList& excludedTags) const {
    return Query{_unitFaction, targetTags, option, excludedTags}.First(gameObjects);
}

std::vector<Ref<Collider>> FactionTagFilter::GetAllTargetedColliders(std::vector<Ref<Collider>> colliders,
                                                                     const TagList& targetTags,
                                                                     TargetFactionOption option,
                                                                     const TagList& excludedTags) const {
    return Query{_unitFaction, targetTags, option, excludedTags}.All(std::move(colliders));
}

Ref<Collider> FactionTagFilter::GetFirstTargetedCollider(const std::vector<Ref<Collider>>& colliders,
                                                         const TagList& targetTags, TargetFactionOption option,
                                                         const TagList& excludedTags) const {
    return Query{_unitFaction, targetTags, option, excludedTags}.First(colliders);
}

std::vector<RayHit> FactionTagFilter::GetAllTargetedHits(std::vector<RayHit> hits, const TagList& targetTags,
                                                         TargetFactionOption option,
                                                         const TagList& excludedTags) const {
    return Query{_unitFaction, targetTags, option, excludedTags}.All(std::move(hits));
}

RayHit FactionTagFilter::GetFirstTargetedHits(const std::vector<RayHit>& hits, const TagList& targetTags,
                                              TargetFactionOption option, const TagList& excludedTags) const {
    return Query{_unitFaction, targetTags, option, excludedTags}.First(hits);
}

bool FactionTagFilter::DoesExcluded(Ref<Object> checkedObject, const TagList& excludedTags) {
    // Runs the target test with excludedTags in the place of targetTags, so an object without a
    // tag counts as not excluded.
    return !excludedTags.empty() && DoesHaveTargetedTag(checkedObject, excludedTags);
}

bool FactionTagFilter::DoesHaveTargetedTag(Ref<Object> checkedObject, const TagList& targetTags,
                                           const TagList& excludedTags) {
    const Ref<Tag> tag = TagOf(checkedObject);
    // Exclusion wins for a tag that is in both lists, and empty targetTags match nothing.
    return tag && ListUtils::Contains(targetTags, tag) && !ListUtils::Contains(excludedTags, tag);
}

bool FactionTagFilter::IsHitSelf(Ref<Object> obj, Ref<Object> hitObj) { return obj && obj == hitObj; }

bool FactionTagFilter::IsHitAllyBuilding(Ref<Object> obj, Ref<Object> hitObj) {
    // Sides are told apart by layer here; SpawnerFaction is not asked.
    return obj && hitObj && obj->GetLayer() == hitObj->GetLayer() && hitObj->HasTag("Building");
}

}  // namespace tt
