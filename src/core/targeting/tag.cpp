/*
 * Resolves targeting options into lists of tags, seen from one tag. The faction overload looks up
 * that faction's setting, whose options the list overload then joins through the single-option
 * one. Results are new lists, so changing them leaves the asset alone.
 */
#include "core/targeting/tag.h"

#include "core/utils/list_utils.h"

namespace tt {

TT_REGISTER(Tag)

TagList Tag::GetTargetTags(TargetTagOption targetTagOption) {
    switch (targetTagOption) {
        case TargetTagOption::Self: return {this};
        case TargetTagOption::Friendly: return _friendlyTags;
        case TargetTagOption::Hostile: return _hostileTags;
        default: return {};
    }
}

TagList Tag::GetTargetTags(const std::vector<TargetTagOption>& targetTagOptions) {
    TagList tags;
    for (const TargetTagOption option : targetTagOptions) {
        const TagList more = GetTargetTags(option);
        tags.insert(tags.end(), more.begin(), more.end());
    }
    return tags;
}

TagList Tag::GetTargetTags(Faction unitFacion, TargetTagOption targetTagOption) {
    const bool isHostile = targetTagOption == TargetTagOption::Hostile;
    if (!isHostile && targetTagOption != TargetTagOption::Friendly) return GetTargetTags(targetTagOption);

    // If a faction is listed twice, the first setting counts.
    const auto* setting = ListUtils::FindBy(_factionTagSettings, &FactionTagSetting::FactionForSetting, unitFacion);
    if (!setting) return {};
    // The setting's options refer back to this tag's own lists: if its hostile options are
    // {Friendly}, asking for Hostile yields _friendlyTags.
    return GetTargetTags(isHostile ? setting->DefaultHostileTagOption() : setting->DefaultFriendlyTagOption());
}

}  // namespace tt
