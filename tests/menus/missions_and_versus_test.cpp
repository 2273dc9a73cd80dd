/*
 * Drives the mission and versus menus by tapping named buttons and running frames, then checks
 * both what is on screen and what the taps left in the shared state. The menus, the launch and the
 * tests all meet in two singletons, RuntimeData and CharacterSelection, so many tests first put a
 * value there that the menu has to change or respect. BranchTest walks through whole menu branches
 * up to the loading of an arena, while DnaBarTest spawns the DNA progress bar by itself and
 * measures how it fills. Daily standings go in through SetDna, which a bar or a mission card has
 * to find in place before it is spawned or tapped.
 */
#include <array>

#include "characters/units/unit_base.h"
#include "data/definitions/versus_arena_info.h"
#include "data/missions/mission_stage_info.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/audio/audio_source.h"
#include "engine/render/screen.h"
#include "engine/render/sorting.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "journey/sight.h"
#include "menus/menu_handler.h"
#include "menus/rewards/costume_reward.h"
#include "menus/rewards/reward_icons.h"
#include "menus/selection/ui_character_visual.h"
#include "menus/versus/btn_versus_arena_selection.h"
#include "menus/versus/ui_versus_arena_select.h"
#include "menus/versus/ui_versus_arena_select_controller.h"
#include "support/match_test.h"

namespace tt {
namespace {

// Places in the fighter roster, counted from 0. They agree with kLogos, where place 7 is "apex"
// and place 15 is "ridaz".
constexpr int kApex = 7;
constexpr int kRidaz = 15;

// Asks for the instance on each call instead of keeping a reference, so a test that relaunches
// works on whichever instance is current afterwards.
RuntimeData& Runtime() { return *RuntimeData::Instance(); }

/// Saves that standing with the first DNA mission, and makes it the one being played.
void SetDna(int progress, int costume) {
    // A reference into the stored entry, not a copy: the two writes below change the daily data
    // itself, and the save that follows would otherwise store the old standing.
    DailyStage& entry = *Runtime().GetCurrentDailyStage(0);
    entry.currentCollectedProgress = progress;
    entry.unlockedCostumeIndex = costume;
    Runtime().SaveDailyData();
    Runtime().MissionGenerator()->SetCurrentActiveMissionType(ActiveMissionType::DeepFang);
}

// Starts each test in the loaded menu scene and offers the steps that the tests share. The waits
// after loading and after opening a branch let the screens settle before anything is tapped or
// looked up.
class BranchTest : public MatchTest {
protected:
    BranchTest() {
        // The arena scene is replaced by one with a single empty child, so that a launch ends in a
        // scene where no match runs and the values written by the menu can be read undisturbed.
        AddContent("scenes/building_arena", "children: {Nothing: {}}");
        Scenes::Load("Menu");
        Run(1.5f);
    }

    void Open(MenuBranch branch) {
        MenuHandler::Instance()->OpenMenu(branch);
        Run(1.5f);
    }

    // Takes the label of a kind of duel, such as "WATCH", and goes through both sides' screens
    // without picking anyone, so each side keeps the fighter it already had.
    void GoToArenas(const std::string& kind) {
        // The two literals are wrapped in std::string because a braced list in a range-for needs
        // one element type, and kind is a std::string.
        for (const std::string& step : {kind, std::string("First Side/Next"), std::string("Second Side/Next")})
            Tap(step);
        Run(0.5f);
    }

    // The assertion ends this helper and not the test that called it, so after a failed launch the
    // test's own expectations still run and may fail as well.
    void Launch(const std::string& button) {
        Tap(button);
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Building Arena"; }, 3));
    }
};

TEST_F(BranchTest, AFreeMissionIsMadeAtTheChosenDifficultyAndEarnsNoTokenForAnOrdinaryFighter) {
    // As a duel played before leaves them.
    Runtime().SetIsUseDominatorAura(true);
    Runtime().SetScreenType(ScreenType::LandscapeSplit);
    Runtime().isMultiplayerVersus = true;
    Open(MenuBranch::Mission);
    Tap("Escape Mission");
    // One tap reaches Hard here, whereas the versus menu begins at EASY and needs two.
    Tap("Harder");
    Launch("PLAY");

    EXPECT_FALSE(Runtime().isMultiplayerVersus)
        << "a mission is played alone, with a revive and without a duel's result";
    EXPECT_FALSE(Runtime().IsUseDominatorAura());
    EXPECT_EQ(Runtime().GetScreenType(), ScreenType::LandscapeNormal);
    EXPECT_EQ(Runtime().CurrentDifficulty, Difficulty::Hard);
    EXPECT_EQ(Runtime().CurrentStageData()->sections.size(), 3U);
    EXPECT_EQ(CharacterSelection::Instance()->ArenaSelected(), Runtime().CurrentStageData()->backgroundArena);
}

TEST_F(BranchTest, ADnaLockAmongTheMissionsFightersLeadsToTheBoard) {
    Runtime().GetUnlockModeData(GameMode::Mission)->unlock = {true};
    Open(MenuBranch::Mission);
    Tap("Change Fighter");
    // The fighter is read from the DeepFang mission and its button is found by its roster index,
    // so the test still holds if the mission is given another fighter.
    const Ref<Characters> bred =
        Runtime().MissionGenerator()->MissionOf(ActiveMissionType::DeepFang)->unlockedCharacter;
    Tap(fmt::format("Fighter {}", bred->characterIndexing));
    Tap("Costume Lock");
    Run(1.5f);
    EXPECT_TRUE(Shows("Mission Board"));
}

TEST_F(BranchTest, AMissionWhoseCostumesAreAllWonStillShowsTheLastOnesDna) {
    Open(MenuBranch::Mission);
    // Three costumes won puts the index one past the last of them. The card has to fall back to
    // costume 2, whose name is expected below. The standing is set with the menu already open, so
    // the card must read it when tapped.
    SetDna(0, 3);
    Tap("DeepFang");
    Frame();
    const Ref<Characters> bred =
        Runtime().MissionGenerator()->MissionOf(ActiveMissionType::DeepFang)->unlockedCharacter;
    EXPECT_TRUE(Shows(bred->charactersInfo.at(2).characterData->unitName + " Dna"));
}

TEST_F(BranchTest, AMissionCountsDnaOverAllCostumesAndAFullBarOnlyOnce) {
    Open(MenuBranch::Mission);
    // A costume takes 5 DNA, and the second number counts the costumes won. With 3 DNA and one
    // costume the card shows 5 + 3 = 8 of 2 x 5 = 10. With 5 DNA and one costume the full bar is
    // the one that won that costume, so it counts once and gives 5, not 10.
    for (const auto& [progress, costume, shown] : {std::tuple{3, 1, "8 / 10"}, {5, 1, "5 / 10"}, {0, 0, "0 / 5"}}) {
        SetDna(progress, costume);
        Tap("DeepFang");
        Frame();
        EXPECT_TRUE(Shows(shown)) << shown;
        // The panel is closed so that the next round opens it anew from the changed standing.
        Tap("Mission Info/Close");
    }
}

// A free mission's card shows its stamp with the reward panel hidden; a daily one opened after it is still to be won.
TEST_F(BranchTest, ADailyMissionOpenedAfterAFreeOneIsOfferedToPlayAndNotStampedClaimed) {
    Open(MenuBranch::Mission);
    Tap("Escape Mission");
    Tap("Mission Info/Close");
    Tap("DeepFang");
    Frame();
    EXPECT_TRUE(Shows("Mission Info/Play"));
    EXPECT_FALSE(Shows("Mission Info/Claimed"));
}

// The token's card says AURA where a DNA card counts its DNA, and the two lie on one spot.
TEST_F(BranchTest, TheTokensCardOnTheBoardNamesTheAuraAndCountsNoDna) {
    Open(MenuBranch::Mission);
    EXPECT_TRUE(Shows("WorldDominion/Token Word"));
    EXPECT_FALSE(Shows("WorldDominion/Count"));
    EXPECT_TRUE(Shows("DeepFang/Count"));
    EXPECT_FALSE(Shows("DeepFang/Token Word"));
}

// A card whose DNA is won for today is ticked and its glow dims to the board's grey; the others glow in their colour.
TEST_F(BranchTest, ACardWonTodayIsTickedAndItsGlowGreyed) {
    Runtime().GetCurrentDailyStage(0)->isCollectedToday = true;
    Runtime().SaveDailyData();
    Open(MenuBranch::Mission);
    // Reads the first object found under the card's name. If the card is not on screen, at()
    // throws and the test fails there instead of reading past the end of an empty list.
    const auto glow = [](const char* card) {
        return journey::FindAll(card).at(0).object->FindDescendant("Glow")->Get<Image>()->color;
    };
    EXPECT_TRUE(Shows("DeepFang/Done"));
    EXPECT_EQ(glow("DeepFang"), *Color::FromHex("5F5A78"));
    EXPECT_FALSE(Shows("SharpClaw/Done"));
    EXPECT_EQ(glow("SharpClaw"), *Color::FromHex("52C4FF"));
}

TEST_F(BranchTest, TheBoardLeavesOutAnInactiveMissionAndWarnsOfATokenThatIsHeld) {
    // Entry 1 is SharpClaw, the card that must be missing below. The other cards are looked up
    // together with their row, which also checks where they stand once one is left out.
    Runtime().GetCurrentDailyStage(1)->isActive = false;
    Runtime().DailyMission().playerHasToken = true;
    Runtime().SaveDailyData();
    Open(MenuBranch::Mission);
    EXPECT_FALSE(Shows("SharpClaw"));
    EXPECT_TRUE(Shows("Upper Row/SkyBreak"));
    // Holding a token brings up a warning but does not bar the mission: Play must still be offered
    // beside it.
    Tap("Lower Row/WorldDominion");
    EXPECT_TRUE(Shows("Warning"));
    EXPECT_TRUE(Shows("Mission Info/Play"));
}

TEST_F(BranchTest, LookingAtOtherFightersForTheMissionsAndGoingBackKeepsTheEquippedCostume) {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    selection->GetCharacter(0)->UnlockCostume(1);
    selection->UpdateCharacterIndex(0, 1, false);  // Ember Brakka, as the campaign's costume arrow equips it
    Open(MenuBranch::Mission);
    Tap("Change Fighter");
    Run(0.5f);
    EXPECT_TRUE(Shows("Ember Brakka"));
    Tap("Fighters/Back");
    Run(0.5f);
    // Leaving by Back must not write the looked-at fighter or a default costume over the equipped
    // one, which is costume 1.
    EXPECT_EQ(selection->CurrentCostumePlayerEquip(), 1);

    // The versus screens draw on the same selection, so the costume has to show there too after
    // the visit to the missions.
    Open(MenuBranch::Versus);
    Tap("VS COMPUTER");
    Run(0.5f);
    EXPECT_TRUE(Shows("Ember Brakka"));
}

TEST_F(BranchTest, ADuelGetsTheChosenStageOpponentAndDifficulty) {
    Open(MenuBranch::Versus);
    // Two steps up the scale, from EASY over MEDIUM to HARD.
    Tap("Harder");
    Tap("Harder");
    GoToArenas("VS COMPUTER");
    Tap("Last Ember Box");
    // The opponent changes after the arena's box was tapped, so the stage can name fighter 0 only
    // if the opponent is filled in later than that tap.
    CharacterSelection::Instance()->SetCurrentCharacterEnemyEquip(0);
    Launch("FIGHT!");

    const Ref<StageData> stage = Content::Load<StageData>("versus/stages/last_ember");
    EXPECT_EQ(Runtime().CurrentStageData(), stage);
    // The opponent travels inside the stage: it is the first unit to defeat in the first section,
    // and roster place 0 stands for kRex.
    EXPECT_EQ(stage->sections.at(0)->unitToDefeat.at(0), Content::Load<Object>(kRex));
    EXPECT_EQ(Runtime().CurrentDifficulty, Difficulty::Hard);
    EXPECT_TRUE(Runtime().isMultiplayerVersus);
}

// An arrow that could take the computer's skill no further is not offered, as on the missions' board.
TEST_F(BranchTest, TheSkillArrowsGoAtEitherEndOfTheScale) {
    // Asks whether the arrow can be tapped, which is stricter than asking whether something of
    // that name is visible.
    const auto offered = [](const char* arrow) { return journey::FindTappable(arrow).has_value(); };
    Open(MenuBranch::Versus);
    struct Step {
        const char* shown;
        bool easier, harder;
    };
    // Climbs the whole scale by its own taps: each row but the last goes one step up, so the rows
    // have to stay in this order and the loop ends on ULTRA.
    for (const Step& step :
         {Step{"EASY", false, true}, {"MEDIUM", true, true}, {"HARD", true, true}, {"ULTRA", true, false}}) {
        SCOPED_TRACE(step.shown);
        EXPECT_TRUE(Shows(step.shown));
        EXPECT_EQ(offered("Easier"), step.easier);
        EXPECT_EQ(offered("Harder"), step.harder);
        if (step.harder) Tap("Harder");
    }
    // One step back from the top must bring the upper arrow back as well as change the word.
    Tap("Easier");
    EXPECT_TRUE(Shows("HARD"));
    EXPECT_TRUE(offered("Harder"));
}

TEST_F(BranchTest, TheArenaScreenNamesAndShowsBothFightersThatTheSidesPicked) {
    const auto shown = [](const std::string& name) { return journey::FindAll(name).at(0).object; };
    Open(MenuBranch::Versus);
    Tap("VS COMPUTER");
    // Each name is noted while its side's own screen is open, because the next tap leaves that
    // screen; the arena screen is compared with these notes further down.
    const std::string first = shown("First Side/Costume Name")->Get<Text>()->text;
    Tap("First Side/Next");
    Run(0.5f);
    const std::string second = shown("Second Side/Costume Name")->Get<Text>()->text;
    Tap("Second Side/Next");
    Run(0.5f);
    EXPECT_EQ(shown("First Contender/Name")->Get<Text>()->text, first);
    EXPECT_EQ(shown("Second Contender/Name")->Get<Text>()->text, second);
    for (const char* side : {"First", "Second"}) {
        EXPECT_TRUE(shown(fmt::format("{} Contender/Portrait/Head", side))->Get<Image>()->sprite) << side;
    }
}

/// Who controls each side of a duel of that kind, and in which colour the side's slot shows it.
struct SlotLook {
    const char* mode;
    // Both arrays are indexed by side, 0 for the first and 1 for the second.
    std::array<const char*, 2> titles;
    std::array<const char*, 2> colours;
};

// Runs the same check once for each kind of duel listed at the instantiation below.
class SlotLookTest : public BranchTest, public testing::WithParamInterface<SlotLook> {};

TEST_P(SlotLookTest, EachSideOfADuelNamesWhoControlsItInThatSlotsColour) {
    const SlotLook& look = GetParam();
    Open(MenuBranch::Versus);
    Tap(look.mode);
    for (const int side : {0, 1}) {
        const std::string slot = side == 0 ? "First Side/Slot" : "Second Side/Slot";
        // The second slot is on its own screen, which is reached by confirming the first side.
        // Side 0 therefore has to be checked before this tap.
        if (side == 1) Tap("First Side/Next");
        Run(0.5f);
        const Color colour = *Color::FromHex(look.colours.at(side));
        EXPECT_EQ(journey::FindAll(slot + "/Name").at(0).object->Get<Text>()->text, look.titles.at(side)) << slot;
        EXPECT_EQ(journey::FindAll(slot).at(0).object->Get<Image>()->color, colour) << slot;
        EXPECT_EQ(journey::FindAll(slot + "/Icon").at(0).object->Get<Image>()->color, colour) << slot;
    }
}

// The palette's colours of the first and second slot, and the computer's own.
INSTANTIATE_TEST_SUITE_P(Versus, SlotLookTest,
                         testing::Values(SlotLook{"VS COMPUTER", {"Player 1", "AI"}, {"4DB8FF", "FF6B57"}},
                                         SlotLook{"TWO PLAYERS", {"Player 1", "Player 2"}, {"4DB8FF", "FFC933"}}));

// Each fighter's logo, by its place in the roster: the drawing of its badge and sign.
constexpr std::array<std::string_view, 16> kLogos = {
    "rex",       "carnotaur",  "raptor",     "dilophosaur", "triceratops", "stegosaur", "domehead", "apex",
    "spinosaur", "scytheclaw", "ankylosaur", "pterosaur",   "storm_beast", "sauropod",  "giant",    "ridaz"};

/// The badge and sign that the logo below the named object shows, as "badge + sign".
std::string LogoShown(const std::string& logo) {
    // Yields a sprite's name only if exactly one such object is on screen. Otherwise it yields
    // text like "0 shown" or "2 shown", which matches no logo and tells in the failure message
    // what went wrong.
    const auto sprite = [&](const char* part) {
        const std::vector<journey::Sighting> found = journey::FindAll(fmt::format("{}/{}", logo, part));
        return found.size() == 1 ? found[0].object->Get<Image>()->sprite.Name() : fmt::format("{} shown", found.size());
    };
    return sprite("Badge") + " + " + sprite("Sign");
}

// The expected text in the form that LogoShown gives: place 7 becomes "apex-base + apex". A place
// outside the roster throws.
std::string Logo(int character) { return fmt::format("{0}-base + {0}", kLogos.at(character)); }

TEST_F(BranchTest, EachFightersLogoShowsOnItsPanelAndBothLogosAtTheArenas) {
    // Every costume of every fighter is unlocked first, so that locks play no part in what the
    // panels show.
    for (const Ref<Characters>& character : CharacterSelection::Instance()->characterDatabase) {
        for (int costume = 0; costume < character->CostumeAmount(); ++costume) character->UnlockCostume(costume);
    }
    Open(MenuBranch::Versus);
    Tap("VS COMPUTER");
    // The loop's number is used both for the button and for the place in kLogos, so that table has
    // to keep the roster's order. std::ssize keeps the comparison signed.
    for (int character = 0; character < std::ssize(kLogos); ++character) {
        Tap(fmt::format("First Side/Fighter {}", character));
        EXPECT_EQ(LogoShown("First Side/Logo"), Logo(character)) << "fighter " << character;
    }
    // The loop leaves fighter 15 picked, so the first side chooses again. Two different fighters
    // are used from here on, which would reveal the two logos being swapped at the arenas.
    Tap("First Side/Fighter 13");
    Tap("First Side/Next");
    Run(0.5f);
    // Before anything is tapped on the second side, its logo must already fit the opponent that is
    // currently equipped.
    EXPECT_EQ(LogoShown("Second Side/Logo"), Logo(CharacterSelection::Instance()->CurrentCharacterEnemyEquip()));
    Tap("Second Side/Fighter 11");
    EXPECT_EQ(LogoShown("Second Side/Logo"), Logo(11));
    Tap("Second Side/Next");
    Run(0.5f);
    EXPECT_EQ(LogoShown("First Logo"), Logo(13));
    EXPECT_EQ(LogoShown("Second Logo"), Logo(11));
}

// The duel's health bars and its result name each side's fighter from what that side picked here.
TEST_F(BranchTest, EachSideOfADuelKeepsTheFighterThatItPicked) {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    // The first costume is enough here, since the check below compares fighters and not what they
    // wear.
    for (const Ref<Characters>& character : selection->characterDatabase) character->UnlockCostume(0);
    Open(MenuBranch::Versus);
    Tap("VS COMPUTER");
    Tap("First Side/Fighter 13");
    Tap("First Side/Next");
    Run(0.5f);
    Tap("Second Side/Fighter 11");
    Tap("Second Side/Next");
    Run(0.5f);
    EXPECT_EQ(Runtime().players.at(0)->currentCharacter, selection->GetCharacter(13));
    EXPECT_EQ(Runtime().players.at(1)->currentCharacter, selection->GetCharacter(11));
}

TEST_F(BranchTest, EveryBoxLeadsToAStageOfItsArenaAndWritesIntoNoOtherEntry) {
    // A fresh entry is put in the versus slot and also kept here. The boxes must write their stage
    // into currentStageInfo, and this entry has to end with no stage at all.
    const Ref<StageInfo> other = Runtime().versusStageInfo = Content::Make<StageInfo>();
    Open(MenuBranch::Versus);
    GoToArenas("WATCH");
    std::vector<Ref<StageData>> stages;
    for (const Ref<VersusArenaInfo>& choice : Scenes::FindFirst<UI_VersusArenaSelect>()->GetArenaInfo()) {
        Tap(choice->stageName + " Box");
        const Ref<StageData> stage = Runtime().currentStageInfo->stage;
        EXPECT_EQ(stage, Runtime().CurrentStageData());
        EXPECT_EQ(stage->backgroundArena, CharacterSelection::Instance()->ArenaSelected()) << choice->stageName;
        EXPECT_TRUE(Shows("Ring Previews/" + choice->stageName));
        EXPECT_EQ(journey::FindAll("Stage Name").at(0).object->GetInChildren<Text>()->text, choice->stageName);
        EXPECT_EQ(journey::FindAll("Gold Frame").size(), 1U) << "only the box chosen last is framed";
        EXPECT_TRUE(Shows(choice->stageName + " Box/Gold Frame"));
        // Looks for the stage among those of the earlier boxes before adding it, so two boxes that
        // lead to the same stage fail here. The count after the loop then stands for ten different
        // stages.
        EXPECT_THAT(stages, testing::Not(testing::Contains(stage)));
        stages.push_back(stage);
    }
    EXPECT_EQ(stages.size(), 10U);
    EXPECT_FALSE(other->stage);
}

// The miniature rings stand still, but a rise that is drawn as one group stays drawn so, in its order among the ground.
TEST_F(BranchTest, TheRingPreviewsKeepTheGroupsOfTheirGroundAndGoWithTheirScreen) {
    Open(MenuBranch::Versus);
    GoToArenas("WATCH");
    // Inactive groups are included, so the check covers every ring's ground whether or not it is
    // showing. The assertion after it keeps the loop from passing with nothing to look at.
    const auto groups = Scenes::Find("Ring Previews")->GetAllInChildren<SortingGroup>(Inactive::Include);
    ASSERT_FALSE(groups.empty());
    for (const Ref<SortingGroup>& group : groups) EXPECT_TRUE(group->IsEnabled()) << group->Owner()->Name();
    // They stand in the world, not below the menu's canvas, and would stay in sight behind every other screen.
    Open(MenuBranch::Main);
    EXPECT_FALSE(Shows("Ring Previews"));
}

// The parameter says whether a person, rather than the computer, controls the second side.
class DuelAuraTest : public BranchTest, public testing::WithParamInterface<bool> {};

TEST_P(DuelAuraTest, OnlyAPersonOnADominatorUsesTheAura) {
    const bool isPerson = GetParam();
    // The token is held in both runs, so a missing token cannot be the reason for the aura being
    // off.
    Runtime().DailyMission().playerHasToken = true;
    Runtime().SaveDailyData();
    Open(MenuBranch::Versus);
    GoToArenas(isPerson ? "TWO PLAYERS" : "VS COMPUTER");
    CharacterSelection::Instance()->SetCurrentCharacterEnemyEquip(kApex);
    // Starts from the opposite of the expected value, so the launch has to set the aura in the one
    // run and clear it in the other.
    Runtime().SetIsUseDominatorAura(!isPerson);
    Launch("FIGHT!");
    EXPECT_EQ(Runtime().IsUseDominatorAura(), isPerson);
}

INSTANTIATE_TEST_SUITE_P(SecondSlot, DuelAuraTest, testing::Bool());

TEST_F(BranchTest, TheLayoutFollowsWhoPlaysAndSoundsFollowTheLayout) {
    using enum ScreenType;
    // The blend begins at .5, which is neither of the two expected values, so a setting that does
    // nothing is noticed even in the first row.
    const Ref<AudioSource> sound = Spawn<AudioSource>("{AudioSource: {spatialBlend: .5}, MultiPlayerAudioSetting: {}}");
    // Two people get the split layout unless the zoomed one was saved, which is kept. A person
    // against the computer gets the normal layout, and two computers get the zoomed one. In the
    // last row, with a person on the second side alone, a saved split stays a split.
    for (const auto& [first, second, saved, expected] : {std::tuple{true, true, LandscapeNormal, LandscapeSplit},
                                                         {true, true, LandscapeZoom, LandscapeZoom},
                                                         {true, false, LandscapeSplit, LandscapeNormal},
                                                         {false, false, LandscapeSplit, LandscapeZoom},
                                                         {false, true, LandscapeSplit, LandscapeSplit}}) {
        Runtime().players.at(0)->isPlayer = first;
        Runtime().players.at(1)->isPlayer = second;
        Runtime().SetScreenType(saved);
        UI_VersusArenaSelectController::DetectScreenType();
        EXPECT_EQ(Runtime().GetScreenType(), expected) << first << second;
        // Read without running a frame in between: the sound has to follow the layout at once. It
        // is fully spatial in the normal layout and flat in the other two.
        EXPECT_EQ(sound->spatialBlend, expected == LandscapeNormal ? 1 : 0);
    }
}

// The layout kept from the last duel holds from the launch on: the demo duel's fighters sound as it wants them to.
TEST_F(BranchTest, TheSavedLayoutHoldsForTheFightersSoundsFromTheLaunch) {
    for (const auto& [saved, blend] : {std::pair{ScreenType::LandscapeSplit, 0.0f},
                                       {ScreenType::LandscapeZoom, 0.0f},
                                       {ScreenType::LandscapeNormal, 1.0f}}) {
        Runtime().SetScreenType(saved);
        // The layout is set before the relaunch and not touched afterwards, so the fighters'
        // sounds can only be right if it was kept and applied during the new start.
        Relaunch();
        Scenes::Load("Menu");
        Run(1.5f);
        const auto fighters = Scenes::FindAll<UnitBase>();
        ASSERT_EQ(fighters.size(), 2U);
        for (const Ref<UnitBase>& fighter : fighters) {
            EXPECT_EQ(fighter->Get<AudioSource>()->spatialBlend, blend) << EnumName(saved);
        }
    }
}

TEST_F(BranchTest, ArenaButtonsBeginWithTheFirstAndARandomChoiceMarksOnlyItself) {
    // The button's two sizes are 10 for a plain one and 20 for the chosen one, so its width alone
    // tells whether it is marked.
    AddContent("test/button", R"(
Rect: {size: 10}
Button: {}
Btn_VersusArenaSelection: {rctTrf: ., selectionButton: ., scaleSizeData: [[10, 10], [20, 20]]})");
    // A small panel with two arenas and the random box, whose buttons come back in the order of
    // the children: First, Second, Random. The widths and indices below rely on that order.
    const auto buttons = Spawn(R"(
Image: {}
UI_VersusPanelFlow: {}
UI_VersusArenaSelectController:
  uiVersusPanelFlow: .
  stagePreviewImage: .
  randomArenaButton: ./Random
  randomArenaSprite: art/ui/kit#icon-dna
  arenaAndButtonList:
    - {arenaInfo: {stage: versus/stages/caldera}, buttonVersusSelection: ./First, arenaPreviewScreenshot: art/ui/kit#tick}
    - {arenaInfo: {stage: versus/stages/bone_flats}, buttonVersusSelection: ./Second, arenaPreviewScreenshot: art/ui/kit#lock}
children: {First: {extends: test/button}, Second: {extends: test/button}, Random: {extends: test/button}})")
                             ->GetAllInChildren<Btn_VersusArenaSelection>();
    // Measures anew at each call, so the same lambda serves before and after a click.
    const auto widths = [&] {
        std::vector<float> found;
        found.reserve(buttons.size());
        for (const auto& button : buttons) found.push_back(button->Get<Rect>()->SizeDelta().x);
        return found;
    };
    // Nothing has been clicked yet: the panel itself must mark the first box and select its arena.
    EXPECT_THAT(widths(), testing::ElementsAre(20, 10, 10));
    EXPECT_EQ(CharacterSelection::Instance()->ArenaSelected(), BGArena::Ashes);
    buttons[1]->SelectedButton()->Click();
    EXPECT_EQ(Runtime().CurrentStageData()->backgroundArena, BGArena::Desert);
    // Bound as a reference, so the later check reads the picture that the panel shows by then and
    // not the one from now.
    const Image& preview = *buttons[0]->Owner()->Parent()->Get<Image>();
    EXPECT_EQ(preview.sprite.Name(), "lock");
    // The random box shows its own picture over whichever arena it drew.
    Runtime().SetCurrentStageData({});
    // The stage was emptied just before, so the checks below pass only if this click draws an
    // arena. Which one is left to chance, and so either is accepted.
    buttons[2]->SelectedButton()->Click();
    EXPECT_THAT(widths(), testing::ElementsAre(10, 10, 20));
    EXPECT_EQ(preview.sprite.Name(), "icon-dna");
    ASSERT_TRUE(Runtime().CurrentStageData());
    EXPECT_THAT(Runtime().CurrentStageData()->backgroundArena, testing::AnyOf(BGArena::Ashes, BGArena::Desert));
}

// The badge in the corner of the missions' button bounces while today's token is still to be won, and is gone once it
// has been.
TEST_F(BranchTest, TheTokenBadgeBouncesUntilTodaysTokenIsWon) {
    const auto& entries = Runtime().DailyMission().activedDailyMissions;
    // Without a WorldDominion entry the loop below would change nothing and both passes would test
    // the same state.
    ASSERT_TRUE(std::ranges::any_of(
        entries, [](const auto& entry) { return entry->missionIndex == ActiveMissionType::WorldDominion; }));
    for (const bool isWon : {false, true}) {
        for (const auto& entry : entries) {
            if (entry->missionIndex == ActiveMissionType::WorldDominion) entry->isCollectedToday = isWon;
        }
        // A new badge is spawned in each pass, after the entries are set, so it starts out from
        // the state under test.
        const Ref<Object> mark = Spawn("extends: menus/parts/badge")->FindChild("Mark");
        // The starting values lie outside the expected range of 1 to 1.25 on the far side, so a
        // mark that was not active in any frame cannot pass the two size checks.
        float smallest = 2;
        float largest = 0;
        for (float time = 0; time < 2; time += kFrame) {
            Frame();
            // Frames in which the mark is hidden are left out, as its scale then says nothing
            // about the bounce.
            if (!mark->IsActive()) continue;
            smallest = std::min(smallest, mark->LocalScale().x);
            largest = std::max(largest, mark->LocalScale().x);
        }
        SCOPED_TRACE(isWon ? "won" : "to be won");
        EXPECT_EQ(mark->IsActive(), !isWon);
        if (!isWon) {
            EXPECT_FLOAT_EQ(smallest, 1);
            EXPECT_NEAR(largest, 1.25f, 0.01f);
        }
    }
}

// After a match won with a Dominator, a button into another match is greyed while the token is spent, and pressing
// it pops a note that says why.
TEST_F(BranchTest, AButtonIntoAnotherMatchIsGreyedOnlyForADominatorWithoutTheToken) {
    struct Case {
        bool hasToken, usesAura, isGreyed;
    };
    // All four combinations: the button is greyed in the first one alone, with the aura in use and
    // no token held.
    for (const Case& test :
         {Case{false, true, true}, {false, false, false}, {true, true, false}, {true, false, false}}) {
        SCOPED_TRACE(fmt::format("token {}, aura {}", test.hasToken, test.usesAura));
        Runtime().DailyMission().playerHasToken = test.hasToken;
        Runtime().SetIsUseDominatorAura(test.usesAura);
        const Ref<Object> place = Spawn(R"(
children:
  Next: {extends: ui/button_gold}
  No Aura: {extends: match/panels/rewards/no_token, NoTokenAnimation: {btnTarget: ../Next, imgPanel: ../Next}})");
        const Ref<Object> note = place->FindDescendant("Note");
        EXPECT_EQ(place->FindChild("Next")->Get<Image>()->color, test.isGreyed ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1));
        place->FindChild("Next")->Get<Button>()->Click();
        Run(0.5f);
        // The note's scale tells whether it has popped up. Half a second after the press it must
        // be past half its size when the button is greyed, and at or below that otherwise.
        EXPECT_EQ(note->LocalScale().x > 0.5f, test.isGreyed);
    }
}

// Shows one DNA bar at a time, without opening any menu, and reads its fill and its counters.
class DnaBarTest : public MatchTest {
protected:
    DnaBarTest() { Backstage(); }

    void Show(int progress, int costume) {
        // The bar of the previous round goes first, so that no two bars animate side by side. The
        // new one is spawned after the standing is set, because it starts from what it finds
        // there.
        if (bar) DestroyNow(bar->Owner());
        SetDna(progress, costume);
        bar = Spawn<RewardProgressAnimationIcon>(
            "{Canvas: {}, children: {Bar: {extends: match/panels/rewards/dna_bar}}}");
        // Long enough for the bar to set itself up, yet short enough to come before it grows, so
        // the tests can still read where it starts.
        Run(0.1f);
    }

    /// In canvas units: a step is 34 wide and a costume 170.
    float Filled() const { return 1020 * bar->Owner()->FindChild("Fill")->Get<Image>()->fillAmount; }

    // The numbers on the costumes' markers, one for each costume in the bar's order.
    std::vector<std::string> Counts() const {
        std::vector<std::string> counts;
        for (const Ref<CostumeReward>& marker : bar->Owner()->GetAllInChildren<CostumeReward>()) {
            counts.push_back(marker->Owner()->FindDescendant("Have")->Get<Text>()->text);
        }
        return counts;
    }

    Ref<RewardProgressAnimationIcon> bar;
};

TEST_F(DnaBarTest, ItGrowsByTheLatestStepAndStopsAtTheLastCostume) {
    struct Case {
        int progress, costume;
        float from, to;
        std::vector<std::string> before, after;
    };
    // With 3 DNA and one costume won, the total is 8: the fill goes from 7 x 34 + 170 = 408 to
    // 442, and the middle marker counts from 7 to 8. In the second row the tenth step also wins a
    // costume, so the fill runs on across it, from 476 to 680. In the third all costumes are won,
    // and the bar stands full from the start.
    for (const Case& test : {Case{3, 1, 7 * 34 + 170, 8 * 34 + 170, {"5", "7", "8"}, {"5", "8", "8"}},
                             Case{5, 2, 9 * 34 + 170, 10 * 34 + 340, {"5", "9", "10"}, {"5", "10", "10"}},
                             Case{1, 3, 1020, 1020, {"5", "10", "15"}, {"5", "10", "15"}}}) {
        Show(test.progress, test.costume);
        EXPECT_NEAR(Filled(), test.from, 0.1f);
        EXPECT_EQ(Counts(), test.before);
        Run(3);
        EXPECT_NEAR(Filled(), test.to, 0.1f);
        EXPECT_EQ(Counts(), test.after);
    }
}

// The token's mission wins no DNA, and its bar neither moves nor counts.
TEST_F(DnaBarTest, TheTokensMissionLeavesTheBarAsItIs) {
    Show(3, 1);
    // Lets the bar's first growth end, so that any later change must come from playing it again.
    Run(3);
    const float filled = Filled();
    const std::vector<std::string> counts = Counts();
    Runtime().MissionGenerator()->SetCurrentActiveMissionType(ActiveMissionType::WorldDominion);
    bar->PlayAnimationAgain(0);
    Run(3);
    // Compared exactly, without a tolerance, because the bar is not to be touched at all.
    EXPECT_EQ(Filled(), filled);
    EXPECT_EQ(Counts(), counts);
}

TEST_F(DnaBarTest, AFullBarIsAnnouncedOnceAndSavedEmptyEvenIfItIsPlayedAgainMeanwhile) {
    int announcements = 0;
    Show(5, 3);
    Runtime().canGetDailyMissionReward = true;
    bar->OnGetDailyReward = [&] { ++announcements; };
    // The bar was shown a tenth of a second ago, so this second run is asked for while the first
    // is still going. Together they may announce the reward once.
    bar->PlayAnimationAgain(0.4f);
    Run(5);
    EXPECT_EQ(announcements, 1);
    // Playing again must not add a second set of markers.
    EXPECT_EQ(Counts().size(), 3U);
    // The full bar is stored as empty, while the count of costumes won stays at 3.
    EXPECT_EQ(Runtime().GetCurrentDailyStage(0)->currentCollectedProgress, 0);
    EXPECT_EQ(Runtime().GetCurrentDailyStage(0)->unlockedCostumeIndex, 3);
}

// The first time the missions' fighters are looked at in a visit from the main menu, the figure makes its entrance,
// sliding in from the left; looked at again in the same visit, it stands from the start.
TEST_F(BranchTest, TheMissionsFigureSlidesInOnceForEachVisitFromTheMainMenu) {
    // Follows the figures for 1.5 seconds and returns the furthest left that one has been. It
    // starts from 0, so a figure that stands in place gives exactly 0.
    const auto leftmost = [this] {
        float found = 0;
        for (float time = 0; time < 1.5f; time += kFrame) {
            Frame();
            for (const Ref<UI_CharacterVisual>& visual : Scenes::FindAll<UI_CharacterVisual>()) {
                found = std::min(found, visual->CharacterVisualContainer()->LocalPosition().x);
            }
        }
        return found;
    };
    Open(MenuBranch::Mission);
    Tap("Change Fighter");
    EXPECT_LT(leftmost(), -12);
    EXPECT_EQ(Scenes::FindFirst<UI_CharacterVisual>()->CharacterVisualContainer()->LocalPosition().x, 0)
        << "and stands";
    Tap("Fighters/Back");
    Run(0.5f);
    Tap("Change Fighter");
    EXPECT_EQ(leftmost(), 0) << "looked at again";
    // Passing through the main menu is what begins a new visit; going back from the fighters to
    // the board, as above, does not.
    Open(MenuBranch::Main);
    Open(MenuBranch::Mission);
    Tap("Change Fighter");
    EXPECT_LT(leftmost(), -12) << "in the next visit";
}

TEST_F(BranchTest, AFigureStandsAtItsOwnSizeOnItsPodiumAtEveryShapeOfWindowAndTheOtherSideFacesBack) {
    // The podium scales with the shape of the window (about 1.47 at 16:9, 1.1 at 4:3); the figure must take that
    // scale once, whichever shape the menu began in.
    const auto sides = Scenes::FindAll<UI_CharacterVisual>(Inactive::Include);
    // Both sides are needed, since the facing check at the end differs between them.
    ASSERT_GE(sides.size(), 2u);
    for (const auto& [width, height] : {std::pair{1280, 720}, {960, 720}, {2560, 1080}}) {
        Screen::Resize(width, height);
        Run(0.2f);
        for (const Ref<UI_CharacterVisual>& side : sides) {
            SCOPED_TRACE(fmt::format("{}x{}, side {}", width, height, side->indexFaction));
            const Ref<Object> figure = side->ModelsOf(0)->VisualPrefabs.at(0);
            // Dividing the podium's scale out of the figure's scale in the world must leave the
            // figure's own. If the podium's scale had gone in twice, about 1.47 would be left over
            // at 16:9.
            const Vec2 onPodium = Vec2(figure->Scale()) / Vec2(side->CharacterVisualContainer()->Scale());
            EXPECT_NEAR(onPodium.x, figure->LocalScale().x, 1e-4f);
            EXPECT_NEAR(onPodium.y, figure->LocalScale().y, 1e-4f);
            // A negative horizontal scale mirrors the figure, which is how the second side comes
            // to face the first.
            EXPECT_EQ(figure->Scale().x > 0, side->indexFaction == 0) << "the other side faces back";
            // Ridaz's portal has writing on it, which reads the right way on either side.
            const Ref<Object> portal = side->ModelsOf(kRidaz)->VisualPrefabs.at(3);
            EXPECT_GT(portal->Scale().x, 0);
        }
    }
}

}  // namespace
}  // namespace tt
