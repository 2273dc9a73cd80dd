#pragma once

#include "engine/base/enum.h"

// The vocabulary that the whole game shares. Saves hold these by number, so members are only ever added at the end.

namespace tt {

BOOST_DEFINE_ENUM_CLASS(GameMode, Campaign, Versus, Mission)
BOOST_DEFINE_ENUM_CLASS(CampaignType, Rampage, Hunter, Gaia, Titan, Dominator)
BOOST_DEFINE_ENUM_CLASS(Difficulty, None, Easy, Medium, Hard, Ultra)
BOOST_DEFINE_ENUM_CLASS(BGArena, JungleNormal, JungleApocalyptic, Desert, Mountain, Ashes)
BOOST_DEFINE_ENUM_CLASS(ScreenType, LandscapeNormal, LandscapeZoom, LandscapeSplit)

// Units

BOOST_DEFINE_ENUM_CLASS(Faction, Player, Enemy, None)
BOOST_DEFINE_ENUM_CLASS(UnitType, Building, Boss, Elite, Mob, Item)
BOOST_DEFINE_ENUM_CLASS(EnemyType, Carnivore, Herbivore, Human)

// Objectives

BOOST_DEFINE_ENUM_CLASS(ObjectiveModeType, Hunt, TakeDown, Survive, Duel, DestroyBase, DefendBase, Escape)
BOOST_DEFINE_ENUM_CLASS(ObjectiveCondition, Time, UnitCount, SpecificUnit, GoToPosition, War, GoAcrossLine)
/// Whether all of a section's objectives must be met, or any one.
BOOST_DEFINE_ENUM_CLASS(ObjectiveType, And, Or)
/// Picks a section's caption.
BOOST_DEFINE_ENUM_CLASS(ObjectiveContentType, count, destroy, target, survive, escape, defend, protect, sEscTarget,
                        sEscCount, sDuel, sProtectCount, war, duoDuel)

// Missions

/// The mission slots: four daily ones for DNA, the daily one for the Dominator token, and a free one for each mode.
BOOST_DEFINE_ENUM_CLASS(ActiveMissionType, DeepFang, SharpClaw, RockArmor, SkyBreak, WorldDominion, Hunt, TakeDown,
                        Survive, Duel, DestroyNest, DefendNest, Escape)
BOOST_DEFINE_ENUM_CLASS(MissionType, Daily, Free)
BOOST_DEFINE_ENUM_CLASS(DailyRewardType, Token, Dna)
BOOST_DEFINE_ENUM_CLASS(PanelDirectionType, Left, Right)

// Menus

BOOST_DEFINE_ENUM_CLASS(MenuBranch, Main, Campaign, Versus, Mission, VersusArena)
BOOST_DEFINE_ENUM_CLASS(DinoSide, Neutral, Player, Enemy)
BOOST_DEFINE_ENUM_CLASS(VersusType, AIDuel, PVP, VsAI)
BOOST_DEFINE_ENUM_CLASS(VersusPanelType, SelectPanel, CharacterPanel)
BOOST_DEFINE_ENUM_CLASS(MissionPanelType, SelectPanel, MissionPanel)

/// After the cards come each campaign's character panel and then its stage map, both in the order of CampaignType.
enum class CampaignPanelType {
    SelectPanel = -1,
    RampagePanel,
    HunterPanel,
    GaiaPanel,
    TitanPanel,
    DominatorPanel,
    RampageStage,
    HunterStage,
    GaiaStage,
    TitanStage,
    DominatorStage
};
BOOST_DESCRIBE_ENUM(CampaignPanelType, SelectPanel, RampagePanel, HunterPanel, GaiaPanel, TitanPanel, DominatorPanel,
                    RampageStage, HunterStage, GaiaStage, TitanStage, DominatorStage)

}  // namespace tt
