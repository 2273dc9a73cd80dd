/*
 * Answers who may be targeted by joining a layer test or an area query with the faction and tag
 * filter. Tags are worked out anew at each call, so a changed side or tag counts at once.
 */
#include "skills/targeting.h"

#include "core/targeting/hit_box.h"

namespace tt {

TagList TargetSettings::TargetTags() const { return myTag ? myTag->GetTargetTags(side, targetTagOption) : TagList(); }

bool TargetSettings::IsTarget(Ref<Object> object) const {
    return object && targetLayer.Contains(object->GetLayer()) &&
           FactionTagFilter::IsObjectFactionAndFactionTargeted(object, side, TargetTags(), targetFactionOption);
}

std::vector<Ref<Object>> TargetSettings::TargetsIn(const HitBox& area, LayerMask layers) const {
    std::vector<Ref<Object>> found = area.GetOverlapObjects(layers);
    if (!isUsingTag || found.empty()) return found;
    return FactionTagFilter(side).GetAllTargetedObjects(std::move(found), TargetTags(), targetFactionOption);
}

// Does not consult `isUsingTag`, unlike TargetsIn: the filter applies here even when that flag is
// false.
std::vector<Ref<Collider>> TargetSettings::TargetedColliders(const HitBox& area, LayerMask layers,
                                                             const TagList& excluded) const {
    return FactionTagFilter(side).GetAllTargetedColliders(area.GetOverlapColliders(layers), TargetTags(),
                                                          targetFactionOption, excluded);
}

}  // namespace tt
