#pragma once

#include "core/game_types.h"
#include "engine/core.h"

#include <vector>

namespace tt {

BOOST_DEFINE_ENUM_CLASS(TargetFactionOption, None, SameFaction, DifferentFaction, All, DifferentFactionIgnoreTag)
BOOST_DEFINE_ENUM_CLASS(TargetTagOption, None, Friendly, Hostile, Self)

class Tag;
using TagList = std::vector<Ref<Tag>>;

/// Which of a tag's lists count as friends, and which as foes, for a unit that fights for this faction.
class FactionTagSetting {
public:
    Faction FactionForSetting() const { return _factionForSetting; }
    const std::vector<TargetTagOption>& DefaultFriendlyTagOption() const { return _defaultFriendlyTagOption; }
    const std::vector<TargetTagOption>& DefaultHostileTagOption() const { return _defaultHostileTagOption; }

private:
    Faction _factionForSetting = Faction::Player;
    std::vector<TargetTagOption> _defaultFriendlyTagOption;
    std::vector<TargetTagOption> _defaultHostileTagOption;

    TT_RECORD(FactionTagSetting, _factionForSetting, _defaultFriendlyTagOption, _defaultHostileTagOption)
};

/// A kind of unit, and the kinds that it gets on with or attacks.
class Tag : public Asset {
public:
    const TagList& FriendlyTags() const { return _friendlyTags; }
    const TagList& HostileTags() const { return _hostileTags; }

    TagList GetTargetTags(TargetTagOption targetTagOption);
    /// One option's tags after another's, duplicates included.
    TagList GetTargetTags(const std::vector<TargetTagOption>& targetTagOptions);
    /// Friends and foes as the setting for that faction sees them; none without such a setting.
    TagList GetTargetTags(Faction unitFacion, TargetTagOption targetTagOption);

private:
    TagList _friendlyTags;
    TagList _hostileTags;
    std::vector<FactionTagSetting> _factionTagSettings;

    TT_DESCRIBE(Tag, Asset, _friendlyTags, _hostileTags, _factionTagSettings)
};

}  // namespace tt
