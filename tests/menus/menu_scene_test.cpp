
/*
 * Drives the menu scene by simulated taps and checks both what is on screen and what RuntimeData
 * and CharacterSelection hold afterwards. The fixture first replaces the roster, the campaigns and
 * the arena scene with small ones written here, then loads the menu, so the expected names and
 * numbers can be traced to the YAML below. Most tests open a campaign's character panel, pick a
 * fighter by its roster index and follow the way on to a stage map, an offer or the arena.
 * Simulated time matters throughout: the waits are chosen to land before, during or after a
 * curtain, a video or a portal.
 */
#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "journey/sight.h"
#include "menus/campaign/ui_campaign_panel_flow.h"
#include "menus/campaign/ui_campaign_stage_select_controller.h"
#include "menus/menu_handler.h"
#include "menus/selection/choice_displays.h"
#include "menus/selection/ui_character_selection.h"
#include "menus/selection/ui_character_visual.h"
#include "menus/selection/ui_deus_menu_ads.h"
#include "menus/selection/ui_dominator_menu_ads.h"
#include "menus/versus/ui_versus_arena_select.h"
#include "services/ads/ads_manager.h"
#include "support/world_test.h"

#include <fmt/ranges.h>

#include <regex>

namespace tt {

namespace {

// The values are positions in kRoster's characterDatabase, so the two have to keep the same order.
// The enum is unscoped because the tests pass a fighter straight to functions that take an index.
enum Fighter { kHero, kPrize, kHunter, kDominator, kRidaz, kBred };

// The tests rest on how these fighters differ. Only the hero owns anything at the start, its
// costume 0; 3 and 4 are dominators, 4 being Ridaz as well; 5 is opened by DNA and has no stage to
// win for any costume. A fighter added here also needs a value in Fighter and, to be seen in a
// campaign, a place in campaignCharacterIndexs.
constexpr const char* kRoster = R"(
CharacterSelection:
  characterDatabase:
    - {extends: test/fighter, characterIndexing: 0}
    - {extends: test/fighter, characterIndexing: 1}
    - {extends: test/fighter, characterIndexing: 2, characterLogo: {logoPosition: [10, 20], logoWidth: 300, logoHeight: 120}}
    - {extends: test/fighter, characterIndexing: 3, isDominator: true, characterLogo: {logoWidth: 240, logoHeight: 90}}
    - {extends: test/fighter, characterIndexing: 4, isDominator: true, isRidaz: true,
       prefabRidazVisual: [menus/selection/portal, menus/selection/portal, menus/selection/portal]}
    - {extends: test/fighter, characterIndexing: 5, isUnlockByDna: true, characterUnlockStages: [false, false, false]}
  dominatorCharactersIndex: [3, 4]
  campaignCharacterIndexs:
    - {type: Rampage, characters: [0, 1, 3, 4, 5]}
    - {type: Hunter, characters: 2}
    - {type: Gaia, characters: 1}
    - {type: Titan, characters: 1}
    - {type: Dominator, characters: [3, 4]}
  initialleUnlockedCharacters: [{characterIndex: 0, areCostumesUnlocked: [true, false, false]}]
)";

// One entry for each costume, with stages counted from 0 while their labels count from 1. Costume
// 1 asks for Hunter's stage 4, which the menu shows as "Hunter - S5".
constexpr const char* kFighter = R"(
extends: fighters/rex/character
characterUnlockStages:
  - {isUnlockedFromStage: true, campaignToUnlock: Rampage, stageToUnlock: 1}
  - {isUnlockedFromStage: true, campaignToUnlock: Hunter, stageToUnlock: 4}
  - {isUnlockedFromStage: true, campaignToUnlock: Titan, stageToUnlock: 0}
)";

// Every stage of every campaign uses this data, so stages can be told apart only by the titles
// that Database() gives them. The 12.5 turns up again in the objective text that a test expects.
constexpr const char* kStage = R"(
type: StageData
backgroundArena: Mountain
sections:
  - winObjectives: [{objectiveName: Survive, condition: Time, time: 12.5}]
  - winObjectives: [{objectiveName: Escape, condition: GoAcrossLine}]
)";

// Writes the campaign list as YAML, since 40 nearly equal stages would be tedious to keep by hand.
// The indentation in the strings is part of the syntax and has to match from line to line.
std::string Database() {
    std::string yaml =
        "children:\n  Database:\n    ContentDatabaseLoader: {contentDatabase: .}\n    ContentDatabase:\n"
        "      campaignStageInfos:\n";
    for (const auto& [campaign, length] :
         {std::pair{"Rampage", 8}, {"Hunter", 8}, {"Gaia", 10}, {"Titan", 8}, {"Dominator", 6}}) {
        yaml += fmt::format("        - type: {}\n          stageInfos:\n", campaign);
        for (int i = 1; i <= length; ++i) {
            // Doubled braces come out as single ones, so the first stage reads "- {stage:
            // test/stage, stageBoxData: {stageTitle: Title 1, stageShortName: S1}}". Only that
            // first stage names its data directly; the others give it as an address, so both forms
            // are in use.
            yaml += fmt::format("            - {{{}, stageBoxData: {{stageTitle: Title {}, stageShortName: S{}}}}}\n",
                                i == 1 ? "stage: test/stage" : "stageDataAddress: test/stage", i, i);
        }
    }
    return yaml;
}

/// The shipped menu scene, with a roster and campaigns of its own and nothing behind the play button.
class MenuSceneTest : public WorldTest {
protected:
    // The content has to be in place before Launch(), which loads the scene that reads it.
    MenuSceneTest() {
        AddContent("app/roster", kRoster);
        AddContent("test/fighter", kFighter);
        AddContent("test/stage", kStage);
        AddContent("scenes/test/stage", "children: {Data: {StageDataAddressable: {stageData: test/stage}}}");
        AddContent("scenes/content_database_expansion", Database());
        AddContent("scenes/building_arena", "children: {Nothing: {}}");
        Launch();
    }

    // Fetches both singletons anew, because a test that relaunches the game calls this a second
    // time and must not go on with the objects of the earlier run.
    void Launch() {
        Scenes::Load("Menu");
        Run(1.5f);
        runtime = RuntimeData::Instance();
        roster = CharacterSelection::Instance();
    }

    // Presses for one frame and lets go in the next. The place is looked up again for the release,
    // so a control that moves or changes size while pressed is still hit. With a wait of 0 only
    // those two frames pass.
    void Tap(const std::string& name, float andWait = 0.6f) {
        InputFeed::FingerDown(0, journey::PlaceOf(name));
        Frame();
        InputFeed::FingerUp(0, journey::PlaceOf(name));
        Frame();
        Run(andWait);
    }

    // The name may be a text on screen, such as "YOUR DINO", or the path of an object, such as
    // "Jump Button/On".
    static bool Shows(const std::string& name) { return !journey::FindAll(name).empty(); }
    void Pick(Fighter fighter) { Tap(fmt::format("Fighter {}", static_cast<int>(fighter)), 0.1f); }
    // Searched for on every call, as each campaign has a panel of its own and a kept reference
    // would stay with the one that was left.
    static Ref<UI_CharacterSelection> Panel() { return Scenes::FindFirst<UI_CharacterSelection>(); }
    bool HasToken() { return runtime->DailyMission().playerHasToken; }

    // The tutorial has to be marked as done first, or the tap on the card would start it in the
    // arena instead of opening the panel.
    void OpenRampage() {
        runtime->SetIsTutorialDone(true);
        Tap("CAMPAIGN", 1.2f);
        Tap("Rampage Card");
    }

    // Starts from a character panel whose pick is open, because a locked pick leaves no STAGES
    // button to tap. The ASSERT ends only this helper, not the test that called it.
    void PlayFirstStage() {
        Tap("STAGES");
        Tap("S1");
        Tap("PLAY", 2);
        ASSERT_EQ(Scenes::ActiveName(), "Building Arena");
    }

    Ref<RuntimeData> runtime;
    Ref<CharacterSelection> roster;
};

TEST_F(MenuSceneTest, ABranchChangesOnlyBehindTheCurtainAndTakesTheDuelWithIt) {
    EXPECT_EQ(Scenes::FindAll<UnitBase>().size(), 2U);
    AddContent("test/lingering_effect", "SpriteRenderer: {sprite: art/effects/effects#dust}");
    // The effect comes from the pool, and the test still asks it for its state after the change of
    // branch: it has to be switched off by then.
    const Ref<Object> effect =
        EffectPooler::Instance()->GenerateFresh(Content::Load<Object>("test/lingering_effect"), {});
    MenuHandler::Instance()->OpenMenu(MenuBranch::Campaign);
    // After 0.1 s the curtain is still closing, so the old branch must be untouched; a second
    // later the change is complete.
    Run(0.1f);
    EXPECT_TRUE(Shows("Main Menu"));
    EXPECT_TRUE(effect->IsActive());
    Run(1);
    EXPECT_FALSE(Shows("Main Menu"));
    EXPECT_EQ(runtime->LatestBranchSelect(), MenuBranch::Campaign);
    EXPECT_TRUE(Scenes::FindAll<UnitBase>().empty());
    EXPECT_FALSE(effect->IsActive());

    // The second round opens the branch that is already open, which must not add another pair of
    // fighters to the duel.
    for (int i = 0; i < 2; ++i) {
        MenuHandler::Instance()->OpenMenu(MenuBranch::Main);
        Run(1);
    }
    EXPECT_EQ(Scenes::FindAll<UnitBase>().size(), 2U);
}

// The eye clears the main menu to watch the demo duel, and a second tap brings the menu back.
TEST_F(MenuSceneTest, TheEyeHidesTheMainMenuAroundItAndBringsItBack) {
    const auto eye = [] { return journey::FindAll("Watch Button/Icon").at(0).object->Get<Image>()->sprite.Name(); };
    // Both steps tap the same button, so their order is fixed: the first tap hides the menu and
    // the second restores it.
    for (const auto& [isHidden, sprite] : {std::pair{true, "eye-shut"}, {false, "eye"}}) {
        Tap("Watch Button");
        SCOPED_TRACE(sprite);
        EXPECT_EQ(Shows("CAMPAIGN"), !isHidden);
        EXPECT_EQ(Shows("Info Button"), !isHidden);
        EXPECT_EQ(eye(), sprite);
    }
}

TEST_F(MenuSceneTest, TheInfoButtonShowsWhatTheEquippedDinoCanDo) {
    // Costume 1 has other figures than costume 0, 1200 health against 1100 and 46 attack against
    // 42, so a box that ignored the costume would be found out.
    roster->SetCurrentCostumePlayerEquip(1);
    Tap("Info Button");
    ASSERT_TRUE(Shows("YOUR DINO"));
    EXPECT_TRUE(Shows("Ember Brakka"));
    // Each row under its heading, in order: the passive, the combo, skills A and D, and the ultimate.
    const std::vector<std::string> rows{"PASSIVE",  "Tyrant's Presence", "COMBO", "Bonebreaker",
                                        "SKILL",    "Crushing Lunge",    "SKILL", "Thunder Roar",
                                        "ULTIMATE", "Feeding Frenzy"};
    std::vector<std::string> shown = journey::VisibleTexts();
    // Drops every text that is not a row, which leaves the rows in the order in which they are
    // shown. Both "SKILL" headings stay, so a missing or repeated row changes the result.
    std::erase_if(shown, [&](const std::string& text) { return std::ranges::find(rows, text) == rows.end(); });
    EXPECT_EQ(shown, rows);
    // Ember Brakka's figures, with the shares of the ordinary pace in percent and the cooldowns in seconds.
    const std::pair<const char*, const char*> figures[] = {
        {"Health/Value", "1200"},
        {"Attack/Value", "46"},
        {"Speed/Value", "100<size=25>%</size>"},
        {"Pace/Value", "100<size=25>%</size>"},
        {"Energy/Value", "100<size=25>%</size>"},
        {"Skill A/Cost", "6<size=30>s</size>"},
        {"Skill D/Cost", "9<size=30>s</size>"},
        {"Ultimate/Cost", "100"},
    };
    for (const auto& [part, text] : figures) {
        EXPECT_EQ(journey::FindAll(fmt::format("Dino Info/{}", part)).at(0).object->Get<Text>()->text, text) << part;
    }
    Tap("Dino Info/Box/Close");
    EXPECT_FALSE(Shows("YOUR DINO"));
}

TEST_F(MenuSceneTest, TheDetailsOfAPickShowItsFiguresAndWhatEachSkillCosts) {
    OpenRampage();
    Tap("Details Button");
    ASSERT_TRUE(Shows("DETAILS"));
    // The shared figures of the shipped fighter: a size of 2.1 and a sprint of 11. The tabs that line the figures up
    // read as blanks.
    EXPECT_THAT(journey::VisibleTexts(), testing::IsSupersetOf({"Brakka", "L", "Health : 1100", "Armor : 0",
                                                                "Attack : 42", "Energy Gain : 100", "Speed : Medium"}));
    // Skills A and D cool down for 6 and 9 s.
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"Passive", "Tyrant's Presence", nullptr},          {"Combo", "Bonebreaker", nullptr},
        {"Skill A", "Crushing Lunge", "cooldown: 6 s"},     {"Skill D", "Thunder Roar", "cooldown: 9 s"},
        {"Ultimate", "Feeding Frenzy", "Energy Cost: 100"},
    };
    for (const auto& [row, name, cost] : rows) {
        const auto part = [&](const char* what) { return fmt::format("Details/{}/{}", row, what); };
        EXPECT_EQ(journey::FindAll(part("Name")).at(0).object->Get<Text>()->text, name) << row;
        EXPECT_EQ(Shows(part("Cost")), cost != nullptr) << row;
        // Without this guard at(0) would throw for the passive and the combo, which have no
        // visible cost to find.
        if (cost) {
            EXPECT_EQ(journey::FindAll(part("Cost")).at(0).object->Get<Text>()->text, cost) << row;
        }
    }
}

TEST_F(MenuSceneTest, SmallDisplaysFollowTheRatingOfTheCostumeAndTheSidesPick) {
    OpenRampage();
    // Adds a star display to a copy of the shipped panel. Its five children are listed in the
    // order that the expected flags below follow, with Fill last.
    AddContent("test/rated_panel", R"(
extends: menus/selection/panel
children:
  Rating:
    active: false
    UI_StarCostume: {uiCharacterSelection: .., stars: [./One, ./Two, ./Three, ./Five], starFill: ./Fill}
    children: {One: {}, Two: {}, Three: {}, Five: {}, Fill: {}}
)");
    // Placed beside the open panel, under the same parent, so that it is laid out in the same
    // surroundings.
    const Ref<Object> panel = Instantiate(Content::Load<Object>("test/rated_panel"), Panel()->Owner()->Parent());
    panel->SetActive(true);
    Run(0.2f);
    const Ref<Object> rating = panel->FindChild("Rating");
    // Reads each child's own switch, so the answer does not depend on whether a parent is hidden.
    const auto shown = [](Ref<Object> parent) {
        std::vector<bool> shown;
        for (const Ref<Object>& child : parent->Children()) shown.push_back(child->IsActiveSelf());
        return shown;
    };
    panel->Get<UI_CharacterSelection>()->SelectCostume(1);
    // Switched on only after the costume is chosen, so the display has to read the present pick
    // when it appears and not wait for a change.
    rating->SetActive(true);
    EXPECT_EQ(shown(rating), (std::vector<bool>{false, true, false, false, false}));
    panel->Get<UI_CharacterSelection>()->SelectCharacter(kHunter);
    const Rect& logo = *panel->FindChild("Logo")->Get<Rect>();
    // Size and place are those given to fighter 2 in kRoster.
    EXPECT_EQ(logo.SizeDelta(), Vec2(300, 120));
    EXPECT_EQ(logo.AnchoredPosition(), Vec2(10, 20));

    roster->SetCurrentCharacterPlayerEquip(kHunter);
    roster->SetCurrentCharacterEnemyEquip(kDominator);
    // Each row has one logo for each of the first four fighters. With 2 picked for the player and
    // 3 for the enemy, the first row shows its third logo and the second its fourth. The rows
    // start inactive so that they read the picks when they are switched on.
    const Ref<Object> logos = Spawn(R"(
active: false
children:
  First: {UI_PlayerLogoVersusArena: {indexFaction: 0, logos: [./0, ./1, ./2, ./3]}, children: {0: {}, 1: {}, 2: {}, 3: {}}}
  Second: {UI_PlayerLogoVersusArena: {indexFaction: 1, logos: [./0, ./1, ./2, ./3]}, children: {0: {}, 1: {}, 2: {}, 3: {}}}
)");
    logos->SetActive(true);
    EXPECT_EQ(shown(logos->FindChild("First")), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(shown(logos->FindChild("Second")), (std::vector<bool>{false, false, false, true}));
}

// A locked card names, row by row, the stage that opens it, and ticks the rows that have been won.
TEST_F(MenuSceneTest, ALockedCardNamesEachStageThatOpensItAndTicksThoseWon) {
    // One flag for each row of the card: the first stage is still to be won and the second has
    // been, so Gaia's card has to show one row of each kind.
    runtime->GetUnlockCampaignData(CampaignType::Gaia)->unlock = {false, true};
    runtime->SetIsTutorialDone(true);
    Tap("CAMPAIGN", 1.2f);
    const std::tuple<const char*, const char*, bool> rows[] = {
        {"Gaia Card/First", "Complete Stage 3 On Rampage Campaign", false},
        {"Gaia Card/Second", "Complete Stage 3 On Hunter Campaign", true},
        {"Titan Card/First", "Complete Stage 3 On Gaia Campaign", false},
        {"Dominator Card/First", "Complete Stage 3 On Titan Campaign", false},
    };
    for (const auto& [row, words, isTicked] : rows) {
        const std::string& text = journey::FindAll(fmt::format("{}/Words", row)).at(0).object->Get<Text>()->text;
        // Takes the rich text tags out, so "<size=25>%</size>" would become "%", and colours or
        // sizes can change without breaking the test.
        EXPECT_EQ(std::regex_replace(text, std::regex("<[^>]*>"), ""), words) << row;
        EXPECT_EQ(Shows(fmt::format("{}/Tick", row)), isTicked) << row;
    }
}

// A panel shows its pick's logo from the first frame that it is drawn in, not the one that it showed when last open.
TEST_F(MenuSceneTest, APanelShowsTheLogoOfItsPickFromItsFirstFrame) {
    OpenRampage();
    Pick(kDominator);
    // The reference is used again after the panel has been left and reopened, so it relies on the
    // panel being hidden and not destroyed.
    const Rect& logo = *Panel()->Owner()->FindChild("Logo")->Get<Rect>();
    // Makes sure that the dominator's logo really was on show, as otherwise the last check could
    // pass without any change.
    ASSERT_EQ(logo.SizeDelta(), Vec2(240, 90));
    Tap("Back");
    roster->SetCurrentCharacterPlayerEquip(kHero);
    // Opens the panel directly and lets no frame pass before the check, because a logo that is
    // corrected one frame late would already have been seen.
    Scenes::FindFirst<UI_CampaignPanelFlow>()->SetCurrentType(CampaignPanelType::RampagePanel);
    const CharacterLogoData& hero = roster->GetInfo(kHero)->characterLogo;
    EXPECT_EQ(logo.SizeDelta(), Vec2(hero.LogoWidth(), hero.LogoHeight()));
}

TEST_F(MenuSceneTest, TheFirstCardThatIsTappedStartsItsTutorialWithItsOwnFighter) {
    // Set beforehand to show that starting the tutorial clears it.
    runtime->SetIsUseDominatorAura(true);
    Tap("CAMPAIGN", 1.2f);
    Tap("Hunter Card", 2);
    EXPECT_EQ(Scenes::ActiveName(), "Building Arena");
    EXPECT_TRUE(runtime->IsPlayingTutorial());
    EXPECT_EQ(runtime->currentStageInfo, runtime->StagesOf(CampaignType::Hunter).at(0));
    // The arena comes from the stage's own data, the Mountain in kStage.
    EXPECT_EQ(roster->ArenaSelected(), BGArena::Mountain);
    EXPECT_FALSE(runtime->IsUseDominatorAura());
}

TEST_F(MenuSceneTest, EachKindOfLockedPickShowsItsOwnLockAndBarsTheWayOn) {
    OpenRampage();
    const std::vector<std::string> locks{"Costume Lock", "Dna Count", "Token Lock", "Portal Button"};
    // The reasons lie in kRoster: the prize owns no costume, the bred fighter needs DNA as well,
    // and the two dominators have a token lock and a portal in place of a costume lock.
    const std::pair<Fighter, std::vector<std::string>> cases[] = {{kPrize, {"Costume Lock"}},
                                                                  {kBred, {"Costume Lock", "Dna Count"}},
                                                                  {kDominator, {"Token Lock"}},
                                                                  {kRidaz, {"Portal Button"}},
                                                                  {kHero, {}}};
    for (const auto& [fighter, wanted] : cases) {
        Pick(fighter);
        std::vector<std::string> shown;
        // Copies in the order of the locks list, so each expected list has to keep that order too.
        std::ranges::copy_if(locks, std::back_inserter(shown), Shows);
        EXPECT_EQ(shown, wanted) << fighter;
        EXPECT_EQ(journey::FindTappable("STAGES").has_value(), wanted.empty()) << fighter;
        // The hero stays the last selection throughout, since looking at a locked fighter does not
        // count as selecting it.
        EXPECT_EQ(Panel()->LastCharacterSelectedIndex(), kHero);
    }
}

TEST_F(MenuSceneTest, TheRosterShowsALockOnEachLockedFighterAndMarksOnlyThePickedOne) {
    OpenRampage();
    // Of the campaign's fighters the hero owns a costume, and the two dominators count as open.
    const std::pair<Fighter, bool> roster[] = {
        {kHero, true}, {kPrize, false}, {kDominator, true}, {kRidaz, true}, {kBred, false}};
    // The plus turns the enum into an int, which fmt can print; the result reads "Fighter 3/Lock".
    const auto part = [](Fighter fighter, const char* name) { return fmt::format("Fighter {}/{}", +fighter, name); };
    // Each of the five picks is checked against all five fighters, so a glow left on the previous
    // pick would be noticed.
    for (const auto& [picked, _] : roster) {
        Pick(picked);
        for (const auto& [fighter, isOpen] : roster) {
            const std::string which = fmt::format("fighter {} with {} picked", +fighter, +picked);
            EXPECT_EQ(Shows(part(fighter, "Lock")), !isOpen) << which;
            EXPECT_EQ(Shows(part(fighter, "Glow")), fighter == picked) << which;
            EXPECT_EQ(Shows(part(fighter, "Gold Frame")), fighter == picked) << which;
            const Ref<Image> portrait = journey::FindAll(part(fighter, "Portrait")).at(0).object->Get<Image>();
            EXPECT_EQ(portrait->color, *Color::FromHex(isOpen ? "FFFFFF" : "7A7494")) << which;
        }
        // The large figure is drawn dimmed while the costume shown is locked, as it is for all but the hero's first,
        // even for a dominator; Ridaz shows its portal, in colours of its own.
        if (picked == kRidaz) continue;
        const bool isOpen = picked == kHero;
        const Color tint = *Color::FromHex(isOpen ? "FFFFFF" : "6A6484");
        int sprites = 0;
        int offTint = 0;
        for (const Ref<UI_CharacterVisual>& visual : Scenes::FindAll<UI_CharacterVisual>()) {
            for (const Ref<SpriteRenderer>& sprite :
                 visual->CharacterVisualContainer()->GetAllInChildren<SpriteRenderer>()) {
                if (sprite->Owner()->HasTag("Untinted")) continue;
                // Counted so that a figure without any sprites cannot pass as correctly tinted.
                ++sprites;
                offTint += sprite->color != tint;
            }
        }
        EXPECT_GT(sprites, 0) << "fighter " << +picked;
        EXPECT_EQ(offTint, 0) << "the figure of fighter " << +picked << " is drawn in " << (isOpen ? "full" : "dim");
    }
}

TEST_F(MenuSceneTest, ACostumesLockLeadsToItsStageMapOrToTheCardsWhileThatIsLocked) {
    OpenRampage();
    EXPECT_FALSE(Shows("Previous Costume"));
    // The hero's costume 1 is locked and is won on Hunter's stage 4, hence the S5 on the button
    // below.
    Tap("Next Costume");
    Tap("COMPLETE Hunter - S5", 1.5f);
    EXPECT_EQ(runtime->LastestCampaignPanelType(), CampaignPanelType::HunterStage);
    // The jump also changes the pick to a fighter of the campaign that it leads to, in its first
    // costume.
    EXPECT_EQ(roster->CurrentCharacterPlayerEquip(), kHunter);
    EXPECT_EQ(roster->CurrentCostumePlayerEquip(), 0);

    Tap("Back");
    // Two steps from costume 0 reach costume 2, the last one, so the way forward ends. That
    // costume is won on Titan, which is still locked, and so the button leads to the cards.
    Tap("Next Costume");
    Tap("Next Costume");
    EXPECT_FALSE(Shows("Next Costume"));
    Tap("COMPLETE Titan - S1", 1.5f);
    EXPECT_TRUE(Shows("Titan Card"));
}

// An early campaign is entered by its stage map, a late one by its character panel.
TEST_F(MenuSceneTest, RidazsOfferLeadsToTheStageMapOfAnEarlyCampaignOrTheCharacterPanelOfALateOne) {
    // Titan has to be open for its panel to be reached, and its only fighter, the prize, gets a
    // costume so that there is someone to pick.
    runtime->GetUnlockCampaignData(CampaignType::Titan)->unlock = {true};
    roster->GetInfo(kPrize)->UnlockCostume(0);
    // By Ridaz's costume: the first is won on Rampage's stage 2, the third on Titan's first.
    const std::pair<int, CampaignPanelType> rows[] = {{0, CampaignPanelType::RampageStage},
                                                      {2, CampaignPanelType::TitanPanel}};
    for (const auto& [costume, screen] : rows) {
        // Each round goes back to the main menu and forgets the last panel, so that OpenRampage()
        // finds the cards again and not the screen where the previous round ended.
        MenuHandler::Instance()->OpenMenu(MenuBranch::Main);
        Run(1);
        MenuHandler::Instance()->ResetSelectPanel();
        OpenRampage();
        // Opens the offer directly with the stage of the wanted costume, without playing through
        // the portal button.
        Panel()->GetInChildren<UI_DeusMenuAds>()->Open(roster->GetInfo(kRidaz)->characterUnlockStages.at(costume));
        Run(0.5f);
        Tap("TO THE CAMPAIGN", 1.5f);
        EXPECT_EQ(runtime->LastestCampaignPanelType(), screen) << "costume " << costume;
    }
    EXPECT_EQ(roster->CurrentCharacterPlayerEquip(), kPrize) << "a fighter of that campaign";
}

TEST_F(MenuSceneTest, LookingAtADominatorIsNotPlayingOne) {
    OpenRampage();
    Pick(kDominator);
    EXPECT_FALSE(runtime->IsUseDominatorAura());
    runtime->SetIsUseDominatorAura(true);  // As an earlier match might have left it.
    Pick(kHero);
    PlayFirstStage();
    EXPECT_FALSE(runtime->IsUseDominatorAura());
}

TEST_F(MenuSceneTest, AWatchedVideoGivesTheTokenAndTheDominatorPlays) {
    OpenRampage();
    Pick(kDominator);
    Tap("Token Lock");
    // Six seconds are enough for the video to run to its end, which is what earns the token.
    Tap("WATCH", 6);
    EXPECT_TRUE(HasToken());
    EXPECT_FALSE(Shows("Offer") || Shows("Token Lock"));
    PlayFirstStage();
    EXPECT_TRUE(runtime->IsUseDominatorAura());
}

TEST_F(MenuSceneTest, PlayOnTheDominatorMapOffersTheTokenToAPlayerWithoutIt) {
    runtime->SetIsTutorialDone(true);
    // The first stage is opened by hand so that the map can be used without winning the campaigns
    // before it.
    runtime->StagesOf(CampaignType::Dominator).at(0)->status->isUnlocked = true;
    // Set before the branch opens, because the campaign menu returns to the panel that was used
    // last.
    runtime->SetLastestCampaignPanelType(CampaignPanelType::DominatorStage);
    MenuHandler::Instance()->OpenMenu(MenuBranch::Campaign);
    Run(1.5f);
    Tap("S1");
    Tap("PLAY", 2);
    // The first PLAY must not leave the menu; it brings up the offer that the next tap accepts.
    ASSERT_EQ(Scenes::ActiveName(), "Menu");
    Tap("WATCH", 6);
    Tap("PLAY", 2);
    EXPECT_EQ(Scenes::ActiveName(), "Building Arena");
    EXPECT_TRUE(runtime->IsUseDominatorAura());
}

TEST_F(MenuSceneTest, ASkippedVideoIsNotPaidForByALaterOne) {
    OpenRampage();
    Pick(kDominator);
    Tap("Token Lock");
    // The short default wait leaves the video running, so it can still be skipped.
    Tap("WATCH");
    Tap("Skip Ad");
    EXPECT_TRUE(Shows("Offer"));
    // Starts a second video that has nothing to do with the offer and lets it finish. If the
    // skipped one had left its reward pending, the token would be paid out now.
    AdsManager::Instance()->ShowVideo();
    Run(1);
    ASSERT_TRUE(Shows("Skip Ad"));
    Run(5);
    EXPECT_FALSE(HasToken());
}

TEST_F(MenuSceneTest, AHiddenPanelDoesNotWriteItsPickBackOnAReward) {
    OpenRampage();
    // Kept from the time when Rampage's panel was open, so that its reward can be triggered later,
    // when the panel is hidden behind Hunter's.
    const Ref<UI_DominatorMenuAds> rampagesOffer = Panel()->GetInChildren<UI_DominatorMenuAds>();
    Tap("Back");
    Tap("Hunter Card");
    rampagesOffer->GetReward();
    EXPECT_EQ(roster->CurrentCharacterPlayerEquip(), kHunter);
}

TEST_F(MenuSceneTest, APanelRepairsOnlyItsOwnSide) {
    runtime->SetLatestBranchSelect(MenuBranch::Versus);
    // Both sides get costume 2, which neither fighter owns, so a panel that repaired more than its
    // own side would change the enemy's value too.
    roster->UpdateCharacterIndex(kHero, 2, false);
    roster->UpdateCharacterIndex(kHunter, 2, true);
    const auto playerPanel = Spawn<UI_CharacterSelection>("extends: menus/selection/panel");
    playerPanel->isCPU = true;
    playerPanel->CheckAvailableCharacter();
    EXPECT_EQ(roster->CurrentCostumePlayerEquip(), 0);
    EXPECT_EQ(roster->CurrentCostumeEnemyEquip(), 2);
}

TEST_F(MenuSceneTest, ATapOnAStageWhileAnotherLoadsIsIgnored) {
    const StageList& stages = runtime->StagesOf(CampaignType::Rampage);
    stages[1]->status->isUnlocked = stages[2]->status->isUnlocked = true;
    OpenRampage();
    Tap("STAGES");
    const auto map = Scenes::FindFirst<UI_CampaignStageSelectController>();
    // Both calls come within the same frame, before the first stage can have loaded. The first one
    // wins.
    map->SelectStage(stages[1]);
    map->SelectStage(stages[2]);
    Run(1);
    EXPECT_EQ(runtime->currentStageInfo, stages[1]);
    // stages[1] is the second stage, and titles count from 1, hence "Title 2".
    EXPECT_THAT(journey::VisibleTexts(), testing::IsSupersetOf({"Title 2", "SURVIVE: Stay alive for 12.5 seconds",
                                                                "ESCAPE: Outrun the AVALANCHE"}));
    EXPECT_FALSE(Shows("REWARD"));
}

TEST_F(MenuSceneTest, ThePortalBlocksInputOnlyWhileItPlays) {
    OpenRampage();
    Pick(kRidaz);
    // With the figures switched off the portal has nothing to play, and so nothing that could tell
    // the menu to accept input again.
    Panel()->uiCharacterVisual->DisableAll();
    Tap("Portal Button");
    ASSERT_TRUE(journey::FindTappable("Back")) << "a hidden portal never reports, and so must not block";

    // Picking Ridaz again brings the portal back for the case in which it does play.
    Pick(kRidaz);
    Tap("Portal Button", 1.5f);
    // Halfway through, the opening and the token are already recorded although the screen is still
    // blocked.
    EXPECT_TRUE(runtime->IsRidazOpened() && HasToken());
    EXPECT_FALSE(journey::FindTappable("Back"));
    Run(1.5f);
    EXPECT_TRUE(journey::FindTappable("STAGES")) << "the token that it gives counts at once";
    EXPECT_FALSE(Shows("portal"));
}

TEST_F(MenuSceneTest, HuntersIconComesFromTheHeroesForTheFirstHalfOfTheRoster) {
    runtime->SetLastestCampaignType(CampaignType::Hunter);
    // Fighter 2 of 6 lies in the first half of the roster. Costume 1 decides which of its
    // portraits is expected.
    roster->UpdateCharacterIndex(kHunter, 1, false);
    const Ref<Object> icon =
        Spawn("{extends: menus/campaign/fighter_icon, UI_CharacterSelectedIcon: {isSpecificFaction: false}}");
    // The expected sprite is loaded through an Image of its own, so that two loaded sprites are
    // compared and not their names.
    const auto wanted = Spawn<Image>("Image: {sprite: art/creatures/raptor.headhunter#portrait}");
    EXPECT_EQ(icon->FindDescendant("Portrait")->Get<Image>()->sprite, wanted->sprite);
}

TEST_F(MenuSceneTest, TheFightersIconNeedsThreePortraitsForEachCharacterOfTheRoster) {
    // Writes an icon with the given number of portraits and returns what its own check finds. The
    // number is part of the name, so the two calls do not overwrite each other's content.
    const auto mistakes = [this](std::size_t portraits) {
        const std::vector<std::string> sprites(portraits, "art/creatures/rex#portrait");
        const std::string name = fmt::format("test/icon_{}", portraits);
        AddContent(name, fmt::format("{{extends: menus/campaign/fighter_icon, "
                                     "UI_CharacterSelectedIcon: {{heroSpritesCharacter: [{}]}}}}",
                                     fmt::join(sprites, ", ")));
        Problems problems;
        Content::Load<Object>(name)->Get<UI_CharacterSelectedIcon>()->Check(problems);
        return problems.found;
    };
    // Six fighters make 18 portraits; with 17 the check has to report exactly one mistake, and it
    // has to name the 18.
    const std::size_t wanted = 3 * roster->characterDatabase.size();
    EXPECT_THAT(mistakes(wanted), testing::IsEmpty());
    EXPECT_THAT(mistakes(wanted - 1),
                testing::ElementsAre(testing::HasSubstr(fmt::format("needs {} portraits", wanted))));
}

TEST_F(MenuSceneTest, ALockedButtonsNoticeGoesWithTimeATapOrItsScreen) {
    const std::string reason = "Win stage 2 *";
    // The notice is still there after 9 seconds and gone after another 1.5, which places its end
    // between the two.
    Tap("MISSIONS", 9);
    EXPECT_TRUE(Shows(reason));
    Run(1.5f);
    EXPECT_FALSE(Shows("Notice"));

    Tap("MISSIONS");
    Tap("Logo");
    EXPECT_FALSE(Shows("Notice"));

    Tap("MISSIONS");
    const Ref<Object> screen = Scenes::Find("Main Menu");
    // No frame passes between the two calls, so hiding the screen must itself remove the notice;
    // it cannot have run out.
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_FALSE(Shows("Notice"));
}

TEST_F(MenuSceneTest, AFigureTakesItsContainersScaleOnceAndTheEnemySideStaysMirrored) {
    // Hidden panels are included, as most figures belong to screens that are not open.
    const auto visuals = Scenes::FindAll<UI_CharacterVisual>(Inactive::Include);
    ASSERT_FALSE(visuals.empty());
    bool sawMirror = false;
    for (const Ref<UI_CharacterVisual>& visual : visuals) {
        const Vec3 container = visual->CharacterVisualContainer()->Scale();
        sawMirror |= container.x < 0;
        ASSERT_FALSE(visual->charactersVisualPrefabs.empty());
        for (const CharacterVisualPrefab& models : visual->charactersVisualPrefabs) {
            // The model keeps a scale of 1 and takes the rest from its container. If it repeated a
            // container's -1, the two would cancel out and the enemy's figure would face the wrong
            // way.
            EXPECT_EQ(models.VisualParent->LocalScale(), Vec3(1));
            for (int axis = 0; axis < 3; ++axis) EXPECT_FLOAT_EQ(models.VisualParent->Scale()[axis], container[axis]);
        }
    }
    EXPECT_TRUE(sawMirror) << "the enemy side's figures face the other way";
}

// Without an entrance the figure stands on its podium from the first frame it is shown.
TEST_F(MenuSceneTest, ACampaignsPanelShowsItsFigureStandingWithoutAnEntrance) {
    runtime->SetIsTutorialDone(true);
    Tap("CAMPAIGN", 1.2f);
    // No wait after the tap, so that the loop below sees the figure from its first frames on.
    Tap("Rampage Card", 0);
    // Keeps the smallest x that any figure had in any frame, so an entrance from the left leaves a
    // negative value even if the figure has arrived by the end.
    float leftmost = 0;
    for (float time = 0; time < 1.5f; time += kFrame) {
        Frame();
        for (const Ref<UI_CharacterVisual>& visual : Scenes::FindAll<UI_CharacterVisual>()) {
            leftmost = std::min(leftmost, visual->CharacterVisualContainer()->LocalPosition().x);
        }
    }
    // Shows that the panel did open, since without any figures the value would stay 0 as well.
    EXPECT_TRUE(Shows("Fighter 0"));
    EXPECT_EQ(leftmost, 0);
}

TEST_F(MenuSceneTest, SettingsOutliveARelaunch) {
    Tap("Settings Button");
    Tap("CAMERA SHAKE", 0);
    Tap("JUMP BUTTON", 0);
    // The tap lands in the middle of the bar, which sets the volume to about one half.
    Tap("Music/Level");
    Relaunch();
    // Has to follow Relaunch() before runtime is read again, because it loads the menu and renews
    // the fixture's references.
    Launch();
    Tap("Settings Button");
    EXPECT_FALSE(runtime->isCamShakeOn);
    EXPECT_TRUE(runtime->isJumpButton);
    // The switches are checked as well as the data, so the reopened screen has to show what was
    // stored.
    EXPECT_TRUE(Shows("Jump Button/On"));
    EXPECT_FALSE(Shows("Camera Shake/On"));
    EXPECT_NEAR(runtime->BgmCurrentVolume(), 0.5f, 0.02f);
}

}  // namespace

}  // namespace tt
