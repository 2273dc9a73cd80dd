/*
 * Holds the shared colours in one asset. Mission and campaign colours are lists of type and colour
 * pairs that are searched by type. Missions can also be read by position, which makes the order of
 * their list matter, and Check tests that order along with the number of versus colours.
 */
#pragma once

#include "core/game_types.h"
#include "core/singleton.h"

namespace tt {

struct ColorForDailyMission {
    ActiveMissionType missionType{};
    Color color;

    TT_RECORD(ColorForDailyMission, missionType, color)
};

struct ColorForCampaign {
    CampaignType type{};
    Color color;

    TT_RECORD(ColorForCampaign, type, color)
};

/// The palette that the menus and the HUD share.
class ColorTint : public DataAssetSingleton<ColorTint> {
public:
    Color GetCurrentDailyMissionColor(int index) const { return colorsForDailyMission.at(index).color; }
    /// White for a mission or a campaign that has no colour.
    Color GetCurrentDailyMissionColor(ActiveMissionType type) const;
    Color GetCampaignColor(CampaignType type) const;

    Color Dominator() const { return dominator; }
    Color AIColor() const { return aiColor; }
    /// By versus slot.
    const std::vector<Color>& Player() const { return player; }
    // Only a person's slot is looked up, and at() throws if it is out of range; otherwise the slot
    // number is ignored and aiColor is returned.
    Color SlotColor(int slot, bool isPerson) const { return isPerson ? player.at(slot) : aiColor; }
    Color DefaultColor() const { return defaultColor; }

    void Check(Problems& problems) const override;

private:
    std::vector<ColorForDailyMission> colorsForDailyMission;
    std::vector<ColorForCampaign> colorForCampaign;
    Color dominator;
    Color aiColor;
    std::vector<Color> player;
    Color defaultColor;

    TT_DESCRIBE(ColorTint, Asset, colorsForDailyMission, colorForCampaign, dominator, aiColor, player, defaultColor)
};

}  // namespace tt
