/*
 * Plays whole matches in a simulated game and checks what a player would see and what state the
 * game is left in. The fixture registers small stages and a campaign before a test body runs; a
 * test may replace that content, then starts a match through Play, PlayDuel or Backstage. Input
 * goes in as taps, keys and fingers, time moves on as frames or seconds are run, and results are
 * read from names on the screen and from the game's singletons. Tests that play several cases in a
 * loop keep one fixture throughout, so they put back by hand whatever the next round depends on.
 */
#include "characters/ai/character_ai.h"
#include "characters/fighters/character_skill.h"
#include "characters/fighters/presentation/character_camera_broadcaster.h"
#include "characters/units/armour/stagger_shield.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/hit.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "core/behaviours/test_cam_pos.h"
#include "data/definitions/character_data.h"
#include "data/definitions/characters.h"
#include "data/missions/mission_stage_info.h"
#include "data/saves/save_handler.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "journey/sight.h"
#include "match/camera/camera_behavior.h"
#include "match/camera/mid_follow.h"
#include "match/camera/multiple_camera.h"
#include "match/camera/shake_data.h"
#include "match/hud/hud_arena.h"
#include "match/hud/objectives/hud_objectives.h"
#include "match/input/player_controller.h"
#include "match/input/player_controllers.h"
#include "match/loading/canvas_loader.h"
#include "match/match_state.h"
#include "match/panels/tutorial_panel.h"
#include "match/panels/ui_announce_reward_daily_mission.h"
#include "match/panels/ui_win.h"
#include "match/pause_manager.h"
#include "match/revive_system.h"
#include "match/time/hit_lagger.h"
#include "menus/menu_handler.h"
#include "services/ads/ads_manager.h"
#include "services/audio/interface_sounds.h"
#include "stage/level.h"
#include "stage/objectives/specified_unit.h"
#include "stage/objectives/win_objective.h"
#include "support/match_test.h"

namespace tt {
namespace {

// The campaign lists below spell this path out inside their text, so a change here has to be made
// there too.
constexpr const char* kFirstStage = "campaigns/rampage/stage_1";
constexpr const char* kDuel = "test/duel";

/// A campaign of three empty stages, each won by waiting a minute.
class MatchFlow : public MatchTest {
protected:
    // GoogleTest builds a new fixture for each test, so this content is in place before the body
    // starts. A test that wants another version of a stage or campaign adds content under the same
    // path before it plays.
    MatchFlow() {
        AddContent(kFirstStage, R"(
            type: StageData
            sections:
              - chunk: chunks/duel_ring
                info: {type: survive, variableAmount: 60}
                winObjectives: {objectiveName: Survive, condition: Time, time: 60})");
        AddContent(kDuel, R"(
            type: StageData
            gameMode: Versus
            sections:
              - chunk: chunks/duel_ring
                info: {type: sDuel}
                winObjectives: {objectiveName: Duel, condition: SpecificUnit})");
        // One stage stands in three places. Progress belongs to the place and not to the stage, so
        // Stage(0) can be done while Stage(1) is not. The first place alone has a title, which the
        // lose panel later shows as -First-.
        Campaign(
            "[{stage: campaigns/rampage/stage_1, titleStage: First}, {stage: campaigns/rampage/stage_1}, "
            "{stage: campaigns/rampage/stage_1}]");
    }

    /// Rampage holds these stages, the only ones of any campaign.
    void Campaign(std::string_view stageInfos) {
        // Doubled braces are fmt's way of writing a single one, so the lone pair near the end is
        // the one placeholder. Braces inside stageInfos are inserted as they stand and need no
        // doubling.
        AddContent(
            "scenes/content_database_expansion",
            fmt::format("children: {{Database: {{ContentDatabaseLoader: {{contentDatabase: .}}, ContentDatabase: "
                        "{{campaignStageInfos: [{{type: Rampage, stageInfos: {}}}]}}}}}}",
                        stageInfos));
    }
    /// Rampage holds only its first stage, with these fields.
    void OnlyFirstStage(std::string_view fields) {
        // The fields follow the stage path after a comma, so they are passed without a leading
        // one, in the form "key: value, key: value".
        Campaign(fmt::format("[{{stage: campaigns/rampage/stage_1, {}}}]", fields));
    }

    static RuntimeData& Runtime() { return *RuntimeData::Instance(); }
    static StageInfo& Stage(int index) { return *Runtime().StagesOf(CampaignType::Rampage).at(index); }
    // Looked up anew at each call, so after a replay it gives the objective of the present match.
    // A reference kept from an earlier match would not follow.
    static WinObjective& Goal() { return *Scenes::FindFirst<WinObjective>(); }
    static PlayerController& Controller(int player) {
        return *PlayerControllers::Instance()->GetPlayerController(player);
    }

    // Setting the remaining time to zero lets the Survive clock run out by itself, so the win
    // takes the game's usual route. This works for stages won by time. A failed ASSERT in here
    // leaves this helper but not the test that called it.
    void Win() {
        Goal().time = 0;
        ASSERT_TRUE(RunUntil([] { return Shows("YOU WIN"); }, 10));
    }

    // The tutorial flag has to be up when the stage starts, so it is set between getting the
    // backstage and playing from it. The helper returns with the first page open and time stopped,
    // not with a running match.
    void BeginTutorial() {
        const QuickMatch backstage = Backstage();
        Runtime().SetIsPlayingTutorial(true);
        backstage.Play(kFirstStage, kRex);
        ASSERT_TRUE(RunUntilShown("MOVE"));
    }

    // The key stays down for one whole frame so that the game can see it held, and the frame after
    // its release lets a second press of the same key count as new. A press therefore costs two
    // frames.
    void Press(Key key) {
        InputFeed::KeyDown(key);
        Frame();
        InputFeed::KeyUp(key);
        Frame();
    }
};

TEST_F(MatchFlow, ASecondTapOnAWayOutIsIgnored) {
    Play(kFirstStage);
    Win();
    Tap("NEXT");
    // These two calls ask for further ways out while the tap's scene change is still under way. If
    // they counted, the campaign would move on to index 2 or the menu would open, instead of the
    // arena with index 1.
    PauseManager::Instance()->NextStage();
    PauseManager::Instance()->BackToMenu();
    Run(2.5f);

    EXPECT_EQ(Scenes::ActiveName(), "Building Arena");
    EXPECT_EQ(Runtime().currentStageInfo->stageIndex, 1);
    EXPECT_TRUE(Stage(0).status->hasDone);
    EXPECT_FALSE(Stage(1).status->hasDone);
}

TEST_F(MatchFlow, UnlocksAreAnnouncedInTurnForAFirstWinOnly) {
    OnlyFirstStage(
        "useUnlockMode: true, unlockMode: {gameMode: Mission}, useUnlockCampaign: true, "
        "unlockCampaign: {type: Gaia}");
    Play(kFirstStage);
    Win();
    EXPECT_TRUE(RunUntilShown("New Mode Unlocked !!!") && Shows("Play Mission"));
    Tap("OK");
    EXPECT_TRUE(RunUntilShown("New Part Campaign Collected !!!"));
    EXPECT_FALSE(Shows("Play Now"));
    Tap("OK");

    // The stage is done by now, so this second win is no longer a first one and must open no
    // pop-up at all.
    Tap("RESTART");
    // The restart gets time to take hold before the wait for a ready match begins.
    Run(1.5f);
    RunUntilReady();
    Win();
    EXPECT_FALSE(Shows("Reward Pop-up"));
}

// A first win announces a mode or a campaign that it opens only if that is not wholly open already.
TEST_F(MatchFlow, AFirstWinAnnouncesOnlyWhatIsNotOpenYet) {
    OnlyFirstStage(
        "useUnlockMode: true, unlockMode: {gameMode: Mission}, useUnlockCampaign: true, "
        "unlockCampaign: {type: Gaia}");
    struct Case {
        bool isModeOpen, isCampaignOpen;
        std::vector<const char*> titles;  ///< The pop-ups, in turn.
    };
    for (const auto& [isModeOpen, isCampaignOpen, titles] : {
             Case{true, true, {}},
             Case{true, false, {"New Campaign Unlocked !!!"}},
             Case{false, true, {"New Mode Unlocked !!!"}},
         }) {
        SCOPED_TRACE(fmt::format("mode open: {}, campaign open: {}", isModeOpen, isCampaignOpen));
        Play(kFirstStage);
        // The list holds one flag for each part. With a single part the win completes the whole,
        // hence the title "Unlocked" instead of "Part Collected". The flags are set after Play and
        // before Win, because the win is what reads them.
        Runtime().GetUnlockModeData(GameMode::Mission)->unlock = {isModeOpen};
        Runtime().GetUnlockCampaignData(CampaignType::Gaia)->unlock = {isCampaignOpen};
        Win();
        // A fixed wait instead of a wait for a title, since the first case expects no pop-up that
        // could be waited for.
        Run(1);
        for (const char* title : titles) {
            EXPECT_TRUE(Shows(title)) << title;
            Tap("OK");
            Run(0.5f);
        }
        // Once the expected titles have been dismissed nothing may be left over, which also covers
        // the case with an empty list.
        EXPECT_FALSE(Shows("Reward Pop-up"));
        // The next round runs in the same fixture, so the win is undone and the undoing saved.
        // Otherwise the stage would count as won before and announce nothing.
        Stage(0).status->hasDone = false;
        SaveHandler::Instance()->Save();
    }
}

// A costume won for another fighter may be passed over or equipped, or, for one that the campaign does not play, taken
// to a duel; one for the fighter in use is an upgrade, and there is only to take note of it.
TEST_F(MatchFlow, ACostumesPopUpOffersTheChoicesThatSuitIt) {
    OnlyFirstStage(
        "useUnlockCharacter: true, unlockCharacter: {character: fighters/raptor/character, costumeIndex: 1}");
    // Reads the button labels from left to right. The sightings are sorted by their x on the
    // screen, so the comparison checks the order that the player sees and does not depend on the
    // order of the search.
    const auto choices = [] {
        std::vector<journey::Sighting> found = journey::FindAll("Choices/Choice");
        std::ranges::sort(found, {}, [](const journey::Sighting& choice) { return choice.point.x; });
        std::vector<std::string> labels;
        for (const journey::Sighting& choice : found) labels.push_back(choice.object->GetInChildren<Text>()->text);
        return labels;
    };
    struct Case {
        bool isInUse, isPlayableOnCampaign;
        const char* title;
        std::vector<std::string> choices;
    };
    for (const auto& [isInUse, isPlayableOnCampaign, title, labels] : {
             Case{false, true, "New Dino Unlocked !!!", {"OK", "Equip"}},
             Case{false, false, "New Dino Unlocked !!!", {"OK", "Play Versus"}},
             Case{true, true, "Upgrade Unlocked !!!", {"OK"}},
         }) {
        SCOPED_TRACE(fmt::format("in use: {}, on the campaign: {}", isInUse, isPlayableOnCampaign));
        Play(kFirstStage);
        const Ref<Characters> raptor = Content::Load<Characters>("fighters/raptor/character");
        // Index 1 is the costume that the stage unlocks; it is locked again here because the
        // previous round's win has opened it.
        raptor->isCharacterStatus.at(1) = false;
        Stage(0).unlockCharacter.isCharcterPlayableOnCampaign = isPlayableOnCampaign;
        CharacterSelection& selection = *CharacterSelection::Instance();
        // Index 0 stands for some other fighter, which holds only while the raptor's own index is
        // not 0. The assertion after this guards that.
        selection.SetCurrentCharacterPlayerEquip(isInUse ? raptor->characterIndexing : 0);
        ASSERT_NE(raptor->characterIndexing, 0);
        Win();
        ASSERT_TRUE(RunUntilShown(title));
        Run(0.5f);
        EXPECT_EQ(choices(), labels);
        Stage(0).status->hasDone = false;
        SaveHandler::Instance()->Save();
    }
}

TEST_F(MatchFlow, ACampaignPartOffersAWayInForEachCollectedPartBeforeAMissingOne) {
    OnlyFirstStage("useUnlockCampaign: true, unlockCampaign: {type: Gaia}");
    // The flags are those before the win, and the last figure is the number of "Play Now" buttons.
    // It equals the number of places where a collected part is directly followed by a missing one:
    // {true, false, true, false} has two, {true, false, false, true} one and {false, false, true}
    // none. A campaign of a single part is the exception and gives one. The title says "Unlocked"
    // when there is at least one way in, and "Part Collected" otherwise.
    const std::tuple<std::vector<bool>, const char*, std::size_t> cases[] = {
        {{false}, "New Campaign Unlocked !!!", 1},
        {{false, false}, "New Part Campaign Collected !!!", 0},
        {{false, true}, "New Part Campaign Collected !!!", 0},
        {{true, false}, "New Campaign Unlocked !!!", 1},
        {{true, false, false, true}, "New Campaign Unlocked !!!", 1},
        {{true, false, true, false}, "New Campaign Unlocked !!!", 2},
        {{true, false, true, false, true, false}, "New Campaign Unlocked !!!", 3},
        {{true, true, false}, "New Campaign Unlocked !!!", 1},
        {{false, true, false}, "New Campaign Unlocked !!!", 1},
        {{false, false, true}, "New Part Campaign Collected !!!", 0},
    };
    for (const auto& [parts, title, ways] : cases) {
        SCOPED_TRACE(testing::PrintToString(parts));
        Play(kFirstStage);
        // The whole list is replaced in each round, so nothing collected by an earlier win carries
        // over.
        Runtime().GetUnlockCampaignData(CampaignType::Gaia)->unlock = parts;
        Win();
        ASSERT_TRUE(RunUntilShown(title));
        EXPECT_EQ(journey::FindAll("Play Now").size(), ways);
        // A stage won before announces nothing.
        Stage(0).status->hasDone = false;
        SaveHandler::Instance()->Save();
    }
}

TEST_F(MatchFlow, TheFifthReviveWinsTheStage) {
    Play(kFirstStage);
    // The offer shows how many revives are left, counting from 5 to 1. Four taps are plain
    // revives; at 1 the button reads "SKIP LEVEL!" instead, and that tap both raises the hero and
    // wins the stage.
    for (int left = 5; left > 0; --left) {
        Fell(Game().firstPlayer);
        ASSERT_TRUE(RunUntilShown(fmt::format("REVIVE LEFT : {}", left)));
        Tap(left > 1 ? "REVIVE!" : "SKIP LEVEL!");
        EXPECT_TRUE(Hero().unitBase->isAlive);
        Run(0.5f);
    }
    EXPECT_TRUE(RunUntilShown("YOU WIN"));
    EXPECT_TRUE(Stage(0).status->hasDone);
}

TEST_F(MatchFlow, AReviveAtTheOpenExitBeforeTheLastSectionIsGranted) {
    // Replaces the fixture's stage by one with two sections. The first is over after a second, so
    // the hero can fall while its exit stands open and the second section is still to come.
    AddContent(kFirstStage, R"(
        type: StageData
        sections:
          - {chunk: chunks/duel_ring, info: survive, winObjectives: {objectiveName: Survive, time: 1}}
          - {chunk: chunks/duel_ring, info: survive, winObjectives: {objectiveName: Survive, time: 60}})");
    Play(kFirstStage);
    ASSERT_TRUE(RunUntilShown("NEXT"));
    Fell(Game().firstPlayer);
    Tap("REVIVE!");
    Run(1);
    // The section's win must not be taken for the stage's: the hero has to stand again and the
    // match has to go on.
    EXPECT_TRUE(Hero().unitBase->isAlive);
    EXPECT_FALSE(Game().isGameOver);
}

// A stage whose last target has fallen is won, however soon after it the hero falls: a fighter counts in the frame of
// its fall, a building as its collapse begins, and a Survive section as its clock runs out. A hero who falls first has
// lost, and is offered a revive unless a building has come down since.
TEST_F(MatchFlow, AHeroWhoFallsJustAfterTheLastTargetWinsTheStage) {
    // Makes one stage for each target, stored under the target's own path, such as
    // test/enemies/nipper. The cases below find their stage by building the same name.
    for (const char* target : {"enemies/nipper", "stage/nests/den"}) {
        AddContent(fmt::format("test/{}", target), fmt::format(R"(
            type: StageData
            sections:
              - chunk: chunks/clearing
                info: target
                unitToDefeat: {}
                winObjectives: {{objectiveName: TakeDown, condition: SpecificUnit}})",
                                                               target));
    }
    struct Case {
        const char* target;  ///< Nothing for a Survive section.
        float gap;           ///< Seconds from the target's fall to the hero's; below 0, the hero falls first.
        // Most cases expect a win, so only those in which the hero falls first name another
        // outcome.
        const char* outcome = "YOU WIN";
    };
    for (const auto& [target, gap, outcome] :
         {Case{"enemies/nipper", 0}, Case{"enemies/nipper", 0.05f}, Case{"enemies/nipper", -0.05f, "Revive Offer"},
          Case{nullptr, 0}, Case{nullptr, 0.05f}, Case{"stage/nests/den", 0.05f}, Case{"stage/nests/den", 1.5f},
          Case{"stage/nests/den", -0.05f, "YOU LOSE"}}) {
        SCOPED_TRACE(fmt::format("{} and {} s", target ? target : "Survive", gap));
        Play(target ? fmt::format("test/{}", target) : kFirstStage);
        // Brings down the target of the match now being played; the objective is looked up when
        // this is called, after Play. A Survive section has no target, so its clock is set to zero
        // instead. The cast to void gives both ways out of the lambda the same return type.
        const auto targetFalls = [&] {
            if (!target) return static_cast<void>(Goal().time = 0);
            Fell(Goal().objectives.at(0)->unitSpecified->specifiedUnits.at(0));
        };
        const auto heroFalls = [] { Fell(Game().firstPlayer); };
        // A gap of -0.05 means that the hero falls, 0.05 s pass and then the target falls. With a
        // gap of 0 the target still falls first, and the hero follows without a frame asked for in
        // between.
        if (gap < 0) {
            heroFalls();
            Run(-gap);
            targetFalls();
        } else {
            targetFalls();
            Run(gap);
            heroFalls();
        }
        // Waits for whichever result comes first, so a wrong one is reported by the checks below
        // at once instead of as a timeout.
        const auto isSettled = [] { return Shows("YOU WIN") || Shows("YOU LOSE") || Shows("Revive Offer"); };
        ASSERT_TRUE(RunUntil(isSettled, 10));
        // Checks all three results, so the expected one must be shown and the other two must not.
        // One side is made a string_view because comparing two const char pointers would compare
        // addresses and not text.
        for (const char* shown : {"YOU WIN", "YOU LOSE", "Revive Offer"}) {
            EXPECT_EQ(Shows(shown), std::string_view(shown) == outcome) << shown;
        }
    }
}

TEST_F(MatchFlow, TheFirstOfferOpensWithItsSoundOverADimmedOverlay) {
    Play(kFirstStage);
    Fell(Game().firstPlayer);
    ASSERT_TRUE(RunUntilShown("Revive Offer"));
    const CanvasGroup& overlay = *HUD_Arena::Instance()->canvasMain->Get<CanvasGroup>();
    EXPECT_TRUE(Scenes::FindFirst<SFX_PanelRevive>()->Get<AudioSource>()->IsPlaying());
    EXPECT_LT(overlay.alpha, 0.5f);
    // The pad must not take taps under the offer, so the search here is for a control that can be
    // tapped and not just for one that exists.
    EXPECT_FALSE(journey::FindTappable("Solo 1/Attack"));
    Tap("REVIVE!");
    // The overlay is back in full straight after the tap and the pause button with it, while the
    // attack button is allowed up to a second to return.
    EXPECT_EQ(overlay.alpha, 1);
    EXPECT_TRUE(journey::FindTappable("Pause Button"));
    EXPECT_FALSE(Hero().unitBase->isHitted) << "the hero rises ready to fight, not reeling";
    EXPECT_TRUE(RunUntil([] { return journey::FindTappable("Solo 1/Attack").has_value(); }, 1)) << "the pad is back";
}

TEST_F(MatchFlow, AnOfferThatRunsOutLosesTheStageAndCannotBePaused) {
    Play(kFirstStage);
    Fell(Game().firstPlayer);
    ASSERT_TRUE(RunUntilShown("Revive Offer"));
    // The press takes two frames and the run 9.5 s, which stays just within the ten seconds of the
    // offer. So neither the pause panel nor the lose panel may be there yet.
    Press(Key::Escape);
    Run(9.5f);
    EXPECT_FALSE(Shows("PAUSED") || Shows("Lose Panel"));
    // "First" is the title that the campaign gives to this place. It has to appear within 1.5 s,
    // as the last half second of the offer runs out.
    EXPECT_TRUE(RunUntilShown("-First-", 1.5f));
    EXPECT_FALSE(Stage(0).status->hasDone);
}

TEST_F(MatchFlow, ALostSectionIsNotWonBehindTheLosePanel) {
    // Two sections, so that a first section wrongly taken as won would show itself by a move to
    // stage 1 or by the "NEXT" sign.
    AddContent(kFirstStage, R"(
        type: StageData
        sections:
          - {chunk: chunks/duel_ring, info: survive, winObjectives: {objectiveName: Survive, time: 60}}
          - {chunk: chunks/duel_ring, info: survive, winObjectives: {objectiveName: Survive, time: 60}})");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"declined", [this] { Tap("GIVE UP"); }},
        {"lapsed", [this] { Run(11); }},
    };
    for (const auto& [way, settle] : ways) {
        SCOPED_TRACE(way);
        Play(kFirstStage);
        Fell(Game().firstPlayer);
        ASSERT_TRUE(RunUntilShown("Revive Offer"));
        settle();
        ASSERT_TRUE(RunUntilShown("YOU LOSE"));
        Run(2);
        const Level& level = *Level::Instance();
        // A Survive section is won when its clock reaches zero, and the clock does read zero here.
        // The checks after this one tell a lost match from a won section.
        EXPECT_EQ(Goal().time, 0) << "the timer reads zero once the match is over";
        EXPECT_FALSE(level.IsStageComplete());
        EXPECT_EQ(level.currentStage, 0);
        EXPECT_FALSE(Shows("NEXT"));
        EXPECT_FALSE(Stage(0).status->hasDone);
    }
}

TEST_F(MatchFlow, AnOfferCountsTenSecondsDownAndTicksOnEachOfThem) {
    Play(kFirstStage);
    Fell(Game().firstPlayer);
    ASSERT_TRUE(RunUntilShown("Revive Offer"));
    int ticks = 0;
    const Ref<Object> listener = Spawn("name: Listener");
    // The listener object is the owner under which the callback is registered, and it has to stay
    // alive while ticks are counted.
    ReviveSystem::Instance()->OnTick.Add(&*listener, [&] { ++ticks; });
    const Ref<Text> countdown = journey::FindAll("Revive Offer/Countdown").at(0).object->Get<Text>();
    std::vector<std::string> shown;
    // The frame limit ends the loop if the offer does not close. The count of frames is taken
    // first and the screen is asked second, then the text is read before the next frame is run.
    for (int frame = 0; frame < 11 * 60 && Shows("Revive Offer"); ++frame, Frame()) {
        // Notes the text only when it changes, so a figure that stands for many frames is listed
        // once.
        if (shown.empty() || shown.back() != countdown->text) shown.push_back(countdown->text);
    }
    // Eleven figures, from 10 down to 0, have ten changes between them, and a tick belongs to each
    // change.
    EXPECT_EQ(ticks, 10);
    EXPECT_THAT(shown, testing::ElementsAre("10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"));
}

TEST_F(MatchFlow, AHitOnOrByAPlayerStopsTimeForItsStaggerOverFiveHundredAtMostHalfASecond) {
    Play(kFirstStage);
    HitLagger& lagger = *Scenes::FindFirst<HitLagger>();
    const Ref<Object> player = Game().firstPlayer;
    const Ref<Object> foe = Spawn("Stats:");
    const Ref<Object> other = Spawn("Stats:");
    struct Case {
        Ref<Object> striker, struck;
        float stagger, factor, seconds;
    };
    // The stop lasts stagger times factor over 500, capped at 0.5 s: 100 x 1 gives 0.2, 50 x 3
    // gives 0.3, and 400 x 1 would give 0.8 but is held to 0.5. A factor of 0 gives no stop, and
    // neither does a hit between two units of which none is the player.
    for (const auto& [striker, struck, stagger, factor, seconds] : {
             Case{player, foe, 100, 1, 0.2f},
             Case{foe, player, 50, 3, 0.3f},
             Case{player, foe, 400, 1, 0.5f},
             Case{player, foe, 100, 0, 0},
             Case{foe, other, 100, 1, 0},
         }) {
        Hit hit;
        hit.hitSource = striker;
        hit.staggerGive = stagger;
        hit.hitLaghMultiplier = factor;
        lagger.CreateHitLag(hit, struck);
        // One frame lets the stop take effect before counting starts.
        Frame(0.01f);
        int stopped = 0;
        // Counts the frames with time at a standstill within one second of 0.01 s steps. The
        // tolerance below, 0.015 s, allows for an error of one frame.
        for (int frame = 0; frame < 100; ++frame, Frame(0.01f)) stopped += Time::Scale() == 0;
        EXPECT_NEAR(stopped * 0.01f, seconds, 0.015f) << stagger << " x " << factor;
    }
}

TEST_F(MatchFlow, TheBackKeyAndSuspensionPauseOnlyARunningMatch) {
    // Started this way, the match is caught while its caption is still on the screen and before it
    // is ready.
    Backstage().Play(kFirstStage, kRex);
    ASSERT_TRUE(RunUntilShown("Survive for 60 seconds"));
    InputFeed::Suspend();
    Frame();
    InputFeed::Resume();
    Frame();
    EXPECT_FALSE(Shows("Pause Panel"));
    RunUntilReady();

    PauseManager& pause = *PauseManager::Instance();
    pause.SetIsGamePaused(true);  // As an ultimate does.
    Press(Key::Escape);
    Run(0.5f);
    // Two separate states: the game stands still, yet the player has not paused it. Escape during
    // an ultimate must leave the second one alone, or the panel would open over the ultimate.
    EXPECT_TRUE(pause.IsGamePaused() && !pause.isPaused);
    pause.SetIsGamePaused(false);

    InputFeed::Suspend();
    Frame();
    InputFeed::Resume();
    // Read once the suspension is over. The value is compared exactly, since a paused clock may
    // not lose even a fraction in the second that follows.
    const float left = Goal().time;
    Run(1);
    EXPECT_TRUE(Shows("PAUSED"));
    EXPECT_EQ(Goal().time, left);
    // The same key that opens the pause panel closes it, and time runs at full speed again.
    Press(Key::Escape);
    Run(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
}

// While an ultimate stops time, the view it is seen in is dimmed: the one view of a whole screen, or both halves of a
// split one. The dimming goes as time runs again.
TEST_F(MatchFlow, AnUltimatesStopDimsEachViewOfTheLayout) {
    // Gives one sign for each of the three camera rigs, in the order main, first, second. "+--"
    // means that just the main view is dimmed, and "-++" that both halves of a split screen are.
    const auto dimmed = [] {
        std::string views;
        for (const char* rig : {"Main Rig", "First Rig", "Second Rig"}) {
            views += Shows(fmt::format("{}/Camera/Cover/Dusk", rig)) ? '+' : '-';
        }
        return views;
    };
    struct Case {
        const char* match;
        std::array<bool, 2> isPerson;
        ScreenType layout;
        const char* views;
    };
    // The number of people does not decide which rigs dim. Two people on the zoom layout share the
    // main rig, and only the split layout uses the other two.
    for (const auto& [match, isPerson, layout, views] : {
             Case{kFirstStage, {}, ScreenType::LandscapeNormal, "+--"},
             Case{kDuel, {true, false}, ScreenType::LandscapeNormal, "+--"},
             Case{kDuel, {true, true}, ScreenType::LandscapeZoom, "+--"},
             Case{kDuel, {true, true}, ScreenType::LandscapeSplit, "-++"},
         }) {
        SCOPED_TRACE(fmt::format("{} on layout {}", match, static_cast<int>(layout)));
        if (std::string_view(match) == kFirstStage) {
            Play(kFirstStage);
        } else {
            PlayDuel(match, isPerson, layout);
        }
        PauseManager& pause = *PauseManager::Instance();
        // Checked before the stop as well, so that a dimming left on from the start cannot pass
        // for one caused by it.
        EXPECT_EQ(dimmed(), "---");
        pause.SetIsGamePaused(true);  // As an ultimate does.
        Frame();
        EXPECT_EQ(dimmed(), views);
        EXPECT_EQ(Time::Scale(), 0);
        pause.SetIsGamePaused(false);
        Frame();
        EXPECT_EQ(dimmed(), "---");
    }
}

// The player may pause while a section's caption is read: the caption waits under the panel, and the section begins
// once it has gone.
TEST_F(MatchFlow, TheBackKeyAndThePauseButtonPauseWhileTheCaptionShows) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"back key", [this] { Press(Key::Escape); }},
        {"pause button", [this] { Tap("Pause Button"); }},
    };
    for (const auto& [way, pause] : ways) {
        SCOPED_TRACE(way);
        Backstage().Play(kFirstStage, kRex);
        ASSERT_TRUE(RunUntilShown("Survive for 60 seconds"));
        pause();
        EXPECT_TRUE(RunUntilShown("PAUSED", 1));
        // Four seconds under the panel may change nothing: the caption stays, the match is not
        // ready and the clock still has its full 60.
        Run(4);
        EXPECT_TRUE(Shows("Survive for 60 seconds"));
        EXPECT_FALSE(Game().isGameReady);
        EXPECT_EQ(Goal().time, 60);
        Tap("RESUME");
        EXPECT_TRUE(RunUntil([] { return !Shows("PAUSED"); }, 1));
        RunUntilReady();
        EXPECT_FALSE(Shows("Survive for 60 seconds"));
    }
}

// Only a Dominator's token is given back at the end of a match; a lost stage gives none to another fighter.
TEST_F(MatchFlow, ALostStageGivesNoToken) {
    Play(kFirstStage);
    // The final check says something only if there is no token at the start, so this is asserted
    // first.
    ASSERT_FALSE(Runtime().DailyMission().playerHasToken);
    Fell(Game().firstPlayer);
    Tap("GIVE UP");
    ASSERT_TRUE(RunUntilShown("YOU LOSE"));
    EXPECT_FALSE(Runtime().DailyMission().playerHasToken);
}

// Escape on the lose panel does what its back choice, SELECT, does.
TEST_F(MatchFlow, TheBackKeyOnTheLosePanelGoesBackToTheSelection) {
    Play(kFirstStage);
    Fell(Game().firstPlayer);
    Tap("GIVE UP");
    ASSERT_TRUE(RunUntilShown("YOU LOSE"));
    Run(1);
    Press(Key::Escape);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Menu"; }, 3));
    // The menu has to open at the campaign's selection and not merely at its first screen.
    EXPECT_EQ(Runtime().LatestBranchSelect(), MenuBranch::Campaign);
}

TEST_F(MatchFlow, TutorialPagesTurnOneAtATimeAndTheGoalFollowsTheIntro) {
    BeginTutorial();
    EXPECT_EQ(Time::Scale(), 0);
    // Going back from the first page has nowhere to go and must leave that page open.
    Scenes::FindFirst<TutorialPanel>()->PreviousTutorial();
    EXPECT_TRUE(Shows("Moving"));

    Tap("Advance");
    // The tap has turned to the second page. This further touch goes down and up before a frame is
    // run and must not turn another page, so "Fighting" is still expected.
    InputFeed::FingerDown(2, {10, 400});
    InputFeed::FingerUp(2, {10, 400});
    Frame();
    EXPECT_TRUE(Shows("Fighting"));

    for (int page = 0; page < 3; ++page) Tap("Advance");
    ASSERT_TRUE(RunUntilShown("GO HUNTING"));
    // Closing the goal's page is what sets time going again after the intro has held it at zero.
    Tap("Advance");
    EXPECT_EQ(Time::Scale(), 1);
    Win();
    EXPECT_TRUE(Runtime().IsTutorialDone());
}

// Each ring of the pages sits on the control that its page names, on every shape of window and on the smaller pads
// that the keyboard draws, and it is drawn as much smaller as its control.
TEST_F(MatchFlow, TheTutorialsRingsSitOnTheControlsThatItsPagesName) {
    BeginTutorial();
    // One inner list for each page, in the order in which the pages turn. A pair holds the ring
    // first and then the control on which it must sit.
    const std::vector<std::vector<std::pair<std::string, std::string>>> pages = {
        {{"Moving/Stick Hand", "Solo 1/Zone/Stick"}},
        {{"Fighting/Attack Hand", "Solo 1/Buttons/Attack"}, {"Fighting/Block Hand", "Solo 1/Buttons/Block"}},
        {{"Skills/Skill A Hand", "Solo 1/Buttons/Skill A"},
         {"Skills/Skill D Hand", "Solo 1/Buttons/Skill D"},
         {"Skills/Ultimate Hand", "Solo 1/Buttons/Ultimate"}},
    };
    TutorialPanel& panel = *Scenes::FindFirst<TutorialPanel>();
    // Gives an empty sighting when nothing is found, so the assertion below can report the ring's
    // name instead of failing inside the lookup.
    const auto sighted = [](const std::string& name) {
        const std::vector<journey::Sighting> found = journey::FindAll(name);
        return found.empty() ? journey::Sighting{} : found.front();
    };
    // How large each ring is drawn beside its control on the full pads, by window.
    std::map<std::pair<std::string, int>, float> touchSizes;
    // The touch screen comes first because its round fills the map of sizes with which the
    // keyboard's round is compared.
    for (const bool hasTouchScreen : {true, false}) {
        if (!hasTouchScreen) Controller(0).SwitchJoyStick();
        // A 4:3, a 16:9 and a 21:9 window. Their widths differ, so the width alone can stand for
        // the window in the map's key.
        for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {2520, 1080}}) {
            SCOPED_TRACE(fmt::format("{}x{}{}", width, height, hasTouchScreen ? "" : " with the keyboard's pads"));
            Screen::Resize(width, height);
            // Returns to the first page from wherever the last window left off. Three steps
            // forward need three back, and steps beyond the first page have no effect, as on the
            // very first round.
            for (std::size_t page = 0; page < pages.size(); ++page) panel.PreviousTutorial();
            for (const auto& rings : pages) {
                // The new window size and page get two frames to settle before positions are
                // measured.
                Frame();
                Frame();
                for (const auto& [ring, control] : rings) {
                    const journey::Sighting shown = sighted(ring);
                    const journey::Sighting named = sighted(control);
                    ASSERT_TRUE(shown.object && named.object) << ring;
                    EXPECT_LT(distance(shown.point, named.point), 2) << ring;
                    // The ring's scale over the control's. If both shrink by the same share on the
                    // keyboard's pads, this ratio stays what it was on the touch pads.
                    const float size = shown.object->Scale().x / named.object->Scale().x;
                    // emplace stores the size if the key is new and otherwise leaves the older one
                    // in place. So the touch round inserts, and the keyboard round gets the stored
                    // value back to compare with.
                    const auto [touchSize, isFirst] = touchSizes.emplace(std::pair(ring, width), size);
                    if (!isFirst) {
                        EXPECT_NEAR(size, touchSize->second, 0.01f) << ring;
                    }
                }
                panel.NextTutorial();
            }
        }
    }
}

TEST_F(MatchFlow, ASkippedTutorialLeavesTheArrowsOn) {
    BeginTutorial();
    Tap("SKIP");
    RunUntilReady();
    EXPECT_FALSE(Shows("Tutorial"));
    EXPECT_FALSE(HUD_Objectives::Instance()->isDoingTutorial);
}

TEST_F(MatchFlow, AnUnfinishedTutorialDoesNotFollowThePlayerIntoADuel) {
    BeginTutorial();
    // Skipped and not won, so the tutorial counts as unfinished when the duel starts. Its flag
    // must be gone by then, or its pages would open in the duel.
    Tap("SKIP");
    PlayDuel(kDuel, {true, false}, ScreenType::LandscapeNormal);
    EXPECT_FALSE(Runtime().IsPlayingTutorial());
    EXPECT_FALSE(Shows("Tutorial"));
}

TEST_F(MatchFlow, TheSecondControllerNeverTakesTheFirstFighter) {
    Backstage().PlayDuel(kDuel, {kRex, kRex}, {true, true}, ScreenType::LandscapeSplit);
    // Watches each frame up to the one in which the second fighter appears. Until then the second
    // controller must hold nothing, even though the first fighter may already be there to take.
    // The time limit ends the loop if the second fighter does not come.
    while (!Game().secondPlayer && Time::Now() < 2) {
        EXPECT_FALSE(Controller(1).mainControl);
        Frame();
    }
    EXPECT_EQ(Controller(1).mainControl->Owner(), Game().secondPlayer);
}

// Two people on one screen fight where their pads meet: the shared view holds both fighters' feet above the pads.
TEST_F(MatchFlow, TheSharedViewHoldsBothFightersAboveThePads) {
    PlayDuel(kDuel, {true, true}, ScreenType::LandscapeZoom);
    RunUntilReady();
    Run(2);
    const Camera& camera = *MultipleCamera::Instance()->GetCameraByPlayer(0)->CamUsed();
    // Finds the highest top edge among the two button areas and the stick, in screen coordinates
    // that grow upwards. Clearing the highest one means clearing the others.
    float padsTop = 0;
    for (const char* area : {"Duo 1/Buttons/Covered Area", "Duo 2/Buttons/Covered Area", "Duo 1/Stick"}) {
        const Object& pad = *journey::FindAll(area).at(0).object;
        padsTop = std::max(padsTop, Ui::LocalToScreen(pad, AreaOf(pad).max).y);
    }
    for (const Ref<Object>& fighter : {Game().firstPlayer, Game().secondPlayer}) {
        // A fighter's position lies above its feet, which are taken to be 3 units lower.
        const Vec3 feet = fighter->Position() - Vec3(0, 3, 0);
        EXPECT_GT(camera.WorldToScreen(feet).y, padsTop);
    }
}

TEST_F(MatchFlow, TwoPeopleEachDriveTheirOwnFighterAndTheSurvivorScores) {
    PlayDuel(kDuel, {true, true}, ScreenType::LandscapeSplit);
    const Ref<Object> second = Game().secondPlayer;
    const float firstStart = Hero().Position().x;
    const float secondStart = second->Position().x;

    // Finger 1 pushes the second player's stick to the right while finger 2 holds the first
    // player's block. Both stay down for the whole second, so a mix-up between the pads would show
    // as a wrong walker or a wrong blocker.
    const Vec2 stick = journey::PlaceOf("Duo 2/Stick");
    InputFeed::FingerDown(1, stick);
    InputFeed::FingerMove(1, stick + Vec2(80, 0));
    InputFeed::FingerDown(2, journey::PlaceOf("Duo 1/Block"));
    Run(1);
    EXPECT_GT(second->Position().x, secondStart + 2);
    EXPECT_NEAR(Hero().Position().x, firstStart, 0.1f);
    EXPECT_TRUE(Hero().unitBase->isBlocking);
    EXPECT_FALSE(second->Get<UnitBase>()->isBlocking);
    // On a split screen the second player has a view of their own, and it must have followed the
    // walk.
    EXPECT_TRUE(
        MultipleCamera::Instance()->GetCameraByPlayer(1)->CamUsed()->WorldBounds().Contains(second->Position()));

    Fell(Game().firstPlayer);
    ASSERT_TRUE(RunUntilShown("REMATCH"));
    // The list counts from 0, so the second player is players[1]. One fall has to bring a win to
    // one side and a loss to the other.
    EXPECT_EQ(Runtime().players[1]->winCount, 1);
    EXPECT_EQ(Runtime().players[0]->loseCount, 1);
}

TEST_F(MatchFlow, TheDuelsResultNamesEachSideAndCountsItsWinsAndLosses) {
    PlayDuel(kDuel, {true, false}, ScreenType::LandscapeNormal);
    Fell(Game().firstPlayer);
    ASSERT_TRUE(RunUntilShown("REMATCH"));
    const auto side = [](const char* which, const char* part) {
        return journey::FindAll(fmt::format("{}/{}", which, part)).at(0).object->Get<Text>()->text;
    };
    EXPECT_EQ(side("First Side", "Who"), "Player 1");
    EXPECT_EQ(side("First Side", "Wins"), "W:0");
    EXPECT_EQ(side("First Side", "Losses"), "L:1");
    EXPECT_EQ(side("Second Side", "Who"), "AI");
    EXPECT_EQ(side("Second Side", "Wins"), "W:1");
    EXPECT_EQ(side("Second Side", "Losses"), "L:0");
}

TEST_F(MatchFlow, TheComputerKeepsTheChosenLevelThroughARematchAndARestart) {
    // Asks the present match's second fighter at each call, since the one from before a rematch or
    // restart is gone.
    const auto level = [] {
        const Ref<Object> computer = Game().secondPlayer;
        return computer->Get<CharacterAI>()->CurrentCharacterAIData();
    };
    const auto fellAndRematch = [this] {
        Fell(Game().firstPlayer);
        ASSERT_TRUE(RunUntilShown("REMATCH"));
        Tap("REMATCH");
    };
    const auto pauseAndRestart = [this] {
        Tap("Pause Button");
        Tap("RESTART");
    };
    const Ref<CharacterData> rex = Content::Load<Object>(kRex)->Get<UnitBase>()->unitData;
    // Two ways of playing the same duel again: from the result panel after a loss, and from the
    // pause panel in mid-match.
    for (const auto& [way, leave] :
         {std::pair<const char*, std::function<void()>>{"REMATCH", fellAndRematch}, {"RESTART", pauseAndRestart}}) {
        // The stage's own level is Medium; the player chose Hard.
        Backstage().PlayDuel("versus/stages/fern_hollow", {kRex, kRex}, {true, false}, ScreenType::LandscapeNormal,
                             Difficulty::Hard);
        RunUntilReady();
        ASSERT_EQ(level(), rex->GetAIDifficultyData(static_cast<int>(Difficulty::Hard))) << way;
        leave();
        const Ref<GameManager> before = GameManager::Instance();
        // A ready game alone is not enough, because the match being left may still report itself
        // ready. The wait therefore also asks for another manager than the one held from before.
        ASSERT_TRUE(RunUntil([&] { return GameManager::Instance() != before && Game().isGameReady; }, 10)) << way;
        Frame();
        EXPECT_EQ(level(), rex->GetAIDifficultyData(static_cast<int>(Difficulty::Hard))) << way;
        EXPECT_EQ(Runtime().VersusDifficulty(), 2) << way;
    }
}

TEST_F(MatchFlow, ThePadsShrinkForTheKeysOnlyWhileOnePersonPlays) {
    // The span from a pad's attack button to its block button, on the screen.
    const auto span = [](const std::string& pad) {
        return distance(journey::PlaceOf(pad + "/Attack"), journey::PlaceOf(pad + "/Block"));
    };
    PlayDuel(kDuel, {true, false}, ScreenType::LandscapeNormal);
    const float wide = span("Solo 1");
    // A press of Space moves the player from touch to the keys.
    Press(Key::Space);
    EXPECT_LT(span("Solo 1"), 0.7f * wide) << "alone on the keys, the pad is only a reminder";

    PlayDuel(kDuel, {true, true}, ScreenType::LandscapeSplit);
    const float half = span("Duo 2");
    // The same press as before, but with two people the other one still needs the touch pad, so
    // both pads must keep their size to within a pixel.
    Press(Key::Space);
    EXPECT_NEAR(span("Duo 1"), half, 1);
    EXPECT_NEAR(span("Duo 2"), half, 1);
}

TEST_F(MatchFlow, OnlyAPersonHasAPad) {
    PlayDuel(kDuel, {true, false}, ScreenType::LandscapeNormal);
    EXPECT_TRUE(Shows("Solo 1") && !Shows("Solo 2"));
    // The one person may also be the second side. The pad then shown is the second one, and the
    // computer's side stays empty.
    PlayDuel(kDuel, {false, true}, ScreenType::LandscapeZoom);
    EXPECT_TRUE(Shows("Duo 2") && !Shows("Duo 1") && !Shows("Solo 2"));
}

TEST_F(MatchFlow, TheSharedCameraZoomsOutToKeepBothInView) {
    PlayDuel(kDuel, {true, true}, ScreenType::LandscapeZoom);
    const Vec2 middle = Vec2(Hero().Position() + Game().secondPlayer->Position()) / 2.0f;
    // Sets the fighters 38 units apart. A view of size 11 is 22 high and, at 16:9, about 39 wide,
    // so a size above 11 just holds them both.
    Game().firstPlayer->SetPosition(middle - Vec2(19, 0));
    Game().secondPlayer->SetPosition(middle + Vec2(19, 0));
    Run(3);
    EXPECT_GT(Camera::Main()->size, 11);
    EXPECT_TRUE(Camera::Main()->WorldBounds().Contains(Hero().Position()));
    EXPECT_TRUE(Camera::Main()->WorldBounds().Contains(Game().secondPlayer->Position()));
}

TEST_F(MatchFlow, AnEdgeProbeSitsOnTheMiddleOfItsEdgeOfTheView) {
    Play(kFirstStage);
    CameraBehavior& view = *MultipleCamera::Instance()->GetCameraByPlayer(0);
    // Pairs the name that a probe is configured with and the camera method that computes the same
    // point, so the two can be compared edge by edge.
    const std::pair<const char*, Vec3 (CameraBehavior::*)()> edges[] = {
        {"UpperCenter", &CameraBehavior::UpperCenter},
        {"BottomCenter", &CameraBehavior::BottomCenter},
        {"LeftCenter", &CameraBehavior::LefCenter},
        {"RightCenter", &CameraBehavior::RightCenter},
    };
    for (const auto& [edge, centre] : edges) {
        SCOPED_TRACE(edge);
        const Ref<Object> probe =
            Spawn(fmt::format("{{position: [0, 0, 4], TestCamPos: {{camOrientation: {}}}}}", edge));
        Frame();
        const Vec3 expected = (view.*centre)();
        EXPECT_NEAR(probe->Position().x, expected.x, 0.01f);
        EXPECT_NEAR(probe->Position().y, expected.y, 0.01f);
        // The probe follows the view in x and y but must keep the depth at which it was placed.
        EXPECT_EQ(probe->Position().z, 4);
    }
}

TEST_F(MatchFlow, OnAScreenOfOddWidthTheTopsMiddleIsTheWholePixelBelowHalfTheWidth) {
    // Half of 1281 is 640.5. The upper centre drops the fraction and lands on 640, while the
    // bottom centre keeps it.
    Screen::Resize(1281, 720);
    Play(kFirstStage);
    CameraBehavior& view = *MultipleCamera::Instance()->GetCameraByPlayer(0);
    const Camera& camera = *view.CamUsed();
    EXPECT_NEAR(camera.WorldToScreen(Vec2(view.UpperCenter())).x, 640, 0.01f);
    EXPECT_NEAR(camera.WorldToScreen(Vec2(view.BottomCenter())).x, 640.5f, 0.01f);
}

TEST_F(MatchFlow, AShakeBeyondTheCamerasLimitReachesLaterListenersLowered) {
    Play(kFirstStage);
    AddContent("test/shakes", "{type: ShakeDataSet, baseShakeDatas: [{type: M, data: {shakeAmount: 30}}]}");
    std::vector<float> heard;
    CharacterCameraBroadcaster& source = *Hero().cameraBroadcaster;
    // Added after the match has started, so this listener comes after the camera's own and hears
    // the shake as the camera has left it: 30 goes in and 1.5 is heard.
    source.Shaken.Add(&source, [&](const ShakeData& shake) { heard.push_back(shake.ShakeAmount()); });
    source.HittedShake(*Content::Load<ShakeDataSet>("test/shakes")->GetUsedBaseShakeData(ShakeDataType::M));
    EXPECT_THAT(heard, testing::ElementsAre(1.5f));
}

TEST_F(MatchFlow, TheSharedCameraGrowsOrShrinksThreeUnitsASecondForEachSideThatIsOff) {
    PlayDuel(kDuel, {true, true}, ScreenType::LandscapeZoom);
    CameraBehavior& rig = *Scenes::FindFirst<CameraBehavior>();
    // The limits are opened wide so that they do not cut off the growth or shrinkage being
    // measured.
    rig.minOrthoSize = 1;
    rig.maxOrthoSize = 100;
    const Vec2 middle = Vec2(Hero().Position() + Game().secondPlayer->Position()) / 2.0f;
    Camera& camera = *Camera::Main();
    // At size 10 the view is 20 high and 35.6 wide; the rig wants 4 more than the distance upwards and 16 sideways.
    ASSERT_NEAR(camera.Aspect(), 16.0f / 9, 0.01f);
    // At 30 apart the rig wants 34 by 46, both more than the view has, so the size grows by 3 + 3.
    // At 2 apart it wants 6 by 18, both less, so it shrinks by 6. At 18 apart it wants 22 by 34:
    // too little height but width to spare, and the two cancel out. At 16 apart the wanted height
    // is exactly the 20 there is, and the size must hold as well.
    for (const auto& [apart, perSecond] : {std::pair{30.0f, 6.0f}, {2, -6}, {18, 0}, {16, 0}}) {
        Game().firstPlayer->SetPosition(middle - Vec2(apart / 2, 0));
        Game().secondPlayer->SetPosition(middle + Vec2(apart / 2, 0));
        // Put back before each distance, since the wanted rates are worked out for size 10. The
        // run is kept to 0.1 s so that the size stays near it; at 6 a second it ends at 10.6.
        camera.size = 10;
        Run(0.1f);
        EXPECT_NEAR(camera.size, 10 + perSecond * 0.1f, 0.05f) << apart;
    }
}

TEST_F(MatchFlow, TheSharedCameraFollowsAPointBetweenTheFightersLiftedByThreeTenthsOfItsSize) {
    PlayDuel(kDuel, {true, true}, ScreenType::LandscapeZoom);
    CameraBehavior& rig = *Scenes::FindFirst<CameraBehavior>();
    const Vec2 start = Vec2(Hero().Position() + Game().secondPlayer->Position()) / 2.0f;
    // Two distances lead to two camera sizes, which shows that the lift is a share of the size and
    // not a fixed height. At size 10 it would be 3 units.
    for (const float apart : {6.0f, 30.0f}) {
        Game().firstPlayer->SetPosition(start - Vec2(apart / 2, 0));
        Game().secondPlayer->SetPosition(start + Vec2(apart / 2, 0));
        Run(0.5f);
        // Measured again after the run, because the fighters may have moved from where they were
        // put.
        const Vec2 middle = Vec2(Hero().Position() + Game().secondPlayer->Position()) / 2.0f;
        const Vec2 followed = rig.objMid->GetInParent<MidFollow>()->Owner()->Position();
        EXPECT_NEAR(followed.x, middle.x, 0.1f) << apart;
        EXPECT_NEAR(followed.y - middle.y, 0.3f * rig.CurrentOrtho(), 0.1f) << apart;
    }
}

TEST_F(MatchFlow, TheLetterKeysAskForTheAttackAndTheSkillsAndTheFirstOfSeveralCounts) {
    Play(kFirstStage);
    Press(Key::Space);
    // The keys of a row go down within one frame, so the order of pressing does not decide. A
    // fixed order does: Q is first in {Q, A, S}, yet S wins with "Skill D". D and A each win over
    // Q as well.
    for (const auto& [keys, asked] : std::initializer_list<std::pair<std::vector<Key>, const char*>>{
             {{Key::D}, "Normal Attack"},
             {{Key::A}, "Skill A"},
             {{Key::S}, "Skill D"},
             {{Key::Q}, "Skill U"},
             {{Key::Q, Key::A, Key::S}, "Skill D"},
             {{Key::A, Key::Q}, "Skill A"},
             {{Key::Q, Key::D}, "Normal Attack"},
         }) {
        // Emptied first, so that what is read afterwards was asked for by this row's keys and not
        // by the last one's.
        Hero().actionQueue.clear();
        for (const Key key : keys) InputFeed::KeyDown(key);
        Frame();
        EXPECT_EQ(Hero().actionQueue, asked) << keys.size() << " keys";
        for (const Key key : keys) InputFeed::KeyUp(key);
        Frame();
    }
}

TEST_F(MatchFlow, AnUltimateTappedWhileTheHeroIsBusyFiresOnceItMayWithinASecond) {
    struct Case {
        const char* busy;
        std::function<void()> begin;
        float busyFor;  // seconds after the tap
        bool fires;
    };
    // The extra 0.4 s covers the 0.3 s before the tap and the 0.08 s for which the key is held. So
    // about the named time is left once the key is up.
    const auto hurt = [](float seconds) { return [seconds] { Hero().takeHit->timeToRecovery = seconds + 0.4f; }; };
    const auto skillA = [] { InputFeed::KeyDown(Key::A); };
    const auto block = [] { InputFeed::KeyDown(Key::W); };
    const auto blockByHand = [] { InputFeed::FingerDown(kMouseFinger, journey::PlaceOf("Solo 1/Block")); };
    // The wish for an ultimate is kept for about a second. Hurt for 0.5 s more, the hero recovers
    // in time and it fires; after 1.5 s the wish has lapsed, and it must not fire even though the
    // hero is free again.
    for (const auto& [busy, begin, busyFor, fires] : {
             Case{"in its skill A", skillA, 0, true},
             Case{"hurt for half a second more", hurt(0.5f), 0.5f, true},
             Case{"hurt for a second and a half more", hurt(1.5f), 1.5f, false},
             Case{"blocking with the key", block, 0.5f, true},
             Case{"blocking with the pad", blockByHand, 0.5f, true},
         }) {
        SCOPED_TRACE(busy);
        Play(kFirstStage);
        Press(Key::Space);  // the keys drive the hero, and W blocks
        Run(1);
        Hero().skill->SetEnergySkillU(100);
        begin();
        Run(0.3f);
        // Makes sure that the hero really is busy, since an idle one would fire at once and prove
        // nothing about waiting.
        ASSERT_TRUE(Hero().stats->isUsingSkill || Hero().unitBase->isBlocking || Hero().unitBase->isHitted);
        InputFeed::KeyDown(Key::Q);
        Run(0.08f);
        InputFeed::KeyUp(Key::Q);
        // Energy still at its full 100 shows that the tap has not been spent yet.
        ASSERT_EQ(Hero().skill->EnergySkillU(), 100) << "not while busy";
        Run(busyFor);
        // Lets go of whatever the case may have held, as a block kept up would go on keeping the
        // hero busy.
        InputFeed::KeyUp(Key::A);
        InputFeed::KeyUp(Key::W);
        InputFeed::FingerUp(kMouseFinger, Input::PointerPosition());
        // Longer than the second for which a tap is kept, so by the end it has either fired or
        // lapsed.
        Run(1.2f);
        EXPECT_EQ(Hero().stats->isUltimate, fires) << "energy " << Hero().skill->EnergySkillU();
    }
}

TEST_F(MatchFlow, TheOnScreenBlockHoldsWhileTheArrowKeysAreInUse) {
    Play(kFirstStage);
    Press(Key::Space);
    InputFeed::FingerDown(kMouseFinger, journey::PlaceOf("Solo 1/Block"));
    Frame();
    // Looks at ten frames in a row, so a block that flickers because the keys and the finger
    // overrule each other is caught too.
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
        EXPECT_TRUE(Hero().unitBase->isBlocking);
    }
}

TEST_F(MatchFlow, ABlockLetGoOfWhileTheHeroIsDownIsOverAfterTheRevive) {
    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"key", [](bool down) { down ? InputFeed::KeyDown(Key::W) : InputFeed::KeyUp(Key::W); }},
        {"finger",
         [](bool down) {
             if (down) InputFeed::FingerDown(kMouseFinger, journey::PlaceOf("Solo 1/Block"));
             if (!down) InputFeed::FingerUp(kMouseFinger, Input::PointerPosition());
         }},
    };
    for (const auto& [way, hold] : ways) {
        Play(kFirstStage);
        // W blocks only once the keys drive the hero, so this way needs a key press first. The
        // finger needs none.
        if (std::string_view(way) == "key") Press(Key::Space);
        hold(true);
        Run(0.5f);
        ASSERT_TRUE(Hero().unitBase->isBlocking) << way;
        Fell(Game().firstPlayer);
        ASSERT_TRUE(RunUntilShown("REVIVE!")) << way;
        // Let go while the hero is down, when a release could easily go unnoticed. The block must
        // not come back with the hero.
        hold(false);
        Tap("REVIVE!");
        Run(1);
        EXPECT_TRUE(Hero().unitBase->isAlive) << way;
        EXPECT_FALSE(Hero().unitBase->isBlocking) << way;
    }
}

TEST_F(MatchFlow, TheTimerAndTheCooldownsShowSoundFigures) {
    Play(kFirstStage);
    Run(1);
    PauseManager::Instance()->Pause();
    // A fraction of a second is dropped, so 65.4 reads 01:05. 3725 s are 62 minutes and 5 seconds,
    // and the minutes start again after 60, hence 02:05. A time below zero reads 00:00.
    for (const auto& [seconds, shown] : {std::pair{65.4f, "01:05"}, {3725, "02:05"}, {-1, "00:00"}}) {
        // Switched off so that the objective does not change the time that is set here before the
        // text is drawn.
        Goal().SetEnabled(false);
        Goal().time = seconds;
        Frame();
        // The caption's own blank and the one before the figures stand side by side.
        const Ref<Text> timer = journey::FindAll("Survive:*").at(0).object->Get<Text>();
        EXPECT_EQ(timer->text, fmt::format("Survive:  <color=#F9D20C>{}</color>", shown)) << seconds;
    }

    // With a whole cooldown of zero the share that has passed would be 0 / 0. The skill is ready,
    // so its image has to be full.
    Hero().skill->baseCdSkillA = Hero().skill->cdSkillA = 0;
    Frame();
    EXPECT_EQ(journey::FindAll("Solo 1/Skill A/Refill").at(0).object->Get<Image>()->fillAmount, 1);
}

TEST_F(MatchFlow, TheBossPanelCopesWithAnEmptyListAndWithTheLastSectionBeingWon) {
    Play(kFirstStage);
    const Ref<Object> boss = Instantiate(Content::Load<Object>(kRex), Hero().Position() + Vec3(15, 0, 0));
    const Ref<UnitBase> body = boss->Get<UnitBase>();
    body->type = UnitType::Boss;
    body->unitFaction = Faction::Enemy;
    Run(0.5f);
    body->ReceiveInstantDamage(100);
    EXPECT_TRUE(Shows("Enemy Panel"));

    // Takes the boss off the list while it is alive, then changes its health. The panel must cope
    // with news of a unit that it no longer lists, and close.
    Runtime().OnEnemyBossesUnRegistered.Raise(boss);
    body->ReceiveInstantHP(10);
    Frame();
    EXPECT_FALSE(Shows("Enemy Panel"));

    Runtime().OnEnemyBossesRegistered.Raise(boss);
    Win();
    // The stage has one section, with index 0, so 1 lies just past the end.
    EXPECT_EQ(Level::Instance()->currentStage, 1);
    EXPECT_FALSE(Match::CurrentSection()) << "past the last section there is none";
}

TEST_F(MatchFlow, AHeavyHitOnTheHeroStopsTimeForABlink) {
    PlayDuel(kDuel, {true, true}, ScreenType::LandscapeZoom);
    Hit hit;
    hit.hitSource = Game().secondPlayer;
    // 100 x 1 over 500 makes a stop of 0.2 s: time must still stand after 0.1 s and run again by
    // 0.6 s.
    hit.staggerGive = 100;
    hit.hitLaghMultiplier = 1;
    Hero().unitBase->TakeHit(hit);
    Run(0.1f);
    EXPECT_EQ(Time::Scale(), 0);
    Run(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MatchFlow, BreakingAHerosArmourInViewSlowsTimeForAMoment) {
    Backstage().PlayDuel(kDuel, {"fighters/triceratops/triceratops", kRex}, {true, true}, ScreenType::LandscapeZoom);
    RunUntilReady();
    Run(1);
    StaggerShield& armour = *Hero().Get<StaggerShield>();
    // Takes away exactly what the shield holds, which brings it to zero and breaks it.
    armour.IncreaseShieldValue(-armour.CurrentStaggerShield());
    Run(0.3f);
    // Strictly between 0 and 1, because breaking armour slows time and does not stop it as a heavy
    // hit does.
    EXPECT_THAT(Time::Scale(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    Run(1.5f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MatchFlow, ASkippedVideoIsNotPaidByALaterOne) {
    Play(kFirstStage);
    Win();
    // Kept as a reference to the event itself, so both checks see its listeners as they are at
    // that moment.
    const AdsEvent& rewarded = AdsManager::Instance()->OnRewardedAdRewarded;
    Scenes::FindFirst<UI_Win>()->OpenAds();
    EXPECT_TRUE(rewarded.HasListeners());
    Tap("Skip Ad");
    Run(0.5f);
    // The reward's listener has to go with the skipped video. If it stayed, the next video watched
    // for another reason would pay this reward too.
    EXPECT_FALSE(rewarded.HasListeners());
}

// The shipped missions, entered from the menu.
using MissionWin = MatchTest;

// Only a daily mission pays, and only a Dominator's win gives back the token that it played with.
TEST_F(MissionWin, AFreeMissionPaysNoTokenToAnOrdinaryFighter) {
    Scenes::Load("Menu");
    Run(1.5f);
    MenuHandler::Instance()->OpenMenu(MenuBranch::Mission);
    Run(1.5f);
    Tap("Hunt Mission");
    Tap("PLAY");
    RunUntilReady();
    RuntimeData& runtime = *RuntimeData::Instance();
    // Asserts that the menu led to a free mission without a token in hand, on which the final
    // check depends.
    ASSERT_EQ(runtime.currentMissionStageInfo->CurrentMission()->missionType, MissionType::Free);
    ASSERT_FALSE(runtime.DailyMission().playerHasToken);
    Game().GameOver(true);
    ASSERT_TRUE(RunUntilShown("YOU WIN"));
    EXPECT_FALSE(runtime.DailyMission().playerHasToken);
}

TEST_F(MatchFlow, AMissionWithoutADailyEntryOrACostumeBreaksNothing) {
    AddContent("test/missions", "{type: MissionStageInfo, missions: [{unlockedCharacter: fighters/raptor/character}]}");
    Play(kFirstStage);
    const auto missions = Game().tempCurrentMissionStageInfo = Content::Load<MissionStageInfo>("test/missions");
    // The list has one mission, so index 99 lies far outside it and no daily entry can be found.
    missions->SetCurrentDailyMissionIndex(99);
    Runtime().SetMissionStage(missions);
    Runtime().CurrentStageData()->gameMode = GameMode::Mission;

    // The panel is not open at this point, so the search has to include inactive objects.
    const auto announcement = Scenes::FindFirst<UI_AnnounceRewardDailyMission>(Inactive::Include);
    announcement->UpdateAnnounceReward(*missions->Missions().at(0));
    EXPECT_TRUE(announcement->ObjAdsUpdater()->IsActiveSelf());

    PauseManager::Instance()->SetUseNewCharacterUnlocked();
    // The mission names a fighter but no costume, so the attempt to use the new unlock must leave
    // the player with the same fighter.
    EXPECT_EQ(Runtime().PlayerCharacter(), Content::Load<Object>(kRex));
}

TEST_F(MatchFlow, TheVideoForExtraDnaIsOfferedOnlyWhileTheDnaCanStillBeUsed) {
    AddContent("test/missions", "{type: MissionStageInfo, missions: [{unlockedCharacter: fighters/raptor/character}]}");
    Play(kFirstStage);
    const auto missions = Game().tempCurrentMissionStageInfo = Content::Load<MissionStageInfo>("test/missions");
    missions->SetCurrentDailyMissionIndex(0);
    Runtime().SetMissionStage(missions);
    const auto daily = MakeShared<DailyStage>();
    Runtime().DailyMission().activedDailyMissions = {daily};
    const auto announcement = Scenes::FindFirst<UI_AnnounceRewardDailyMission>(Inactive::Include);
    // Five DNA make a costume; the offer is for a fighter that has not all three.
    struct Case {
        int progress, costume;
        bool isOffered;
    };
    // Three costumes need 15 DNA. With none owned yet the offer stands at 13 and is gone at 14;
    // with one owned the turn comes five lower, between 8 and 9. With all three owned there is no
    // offer, even at 0.
    for (const auto& [progress, costume, isOffered] : {Case{13, 0, true}, Case{14, 0, false}, Case{8, 1, true},
                                                       Case{9, 1, false}, Case{20, 2, true}, Case{0, 3, false}}) {
        daily->currentCollectedProgress = progress;
        daily->unlockedCostumeIndex = costume;
        // Shown again before each case, so a hidden offer can only be the work of the update that
        // follows.
        announcement->ObjAdsUpdater()->SetActive(true);
        announcement->UpdateAnnounceReward(*missions->Missions().at(0));
        EXPECT_EQ(announcement->ObjAdsUpdater()->IsActiveSelf(), isOffered) << progress << " DNA, costume " << costume;
    }
}

// The video offer sits among the DNA reward, and its icon says that the video pays DNA, not a token.
TEST_F(MatchFlow, TheVideoOfferForDnaShowsTheDnaIconAlone) {
    AddContent("test/missions",
               "{type: MissionStageInfo, missions: [{unlockedCharacter: fighters/raptor/character, dailyRewardType: "
               "Dna}]}");
    Play(kFirstStage);
    const auto missions = Game().tempCurrentMissionStageInfo = Content::Load<MissionStageInfo>("test/missions");
    missions->SetCurrentDailyMissionIndex(0);
    Runtime().SetMissionStage(missions);
    Runtime().DailyMission().activedDailyMissions = {MakeShared<DailyStage>()};
    const auto announcement = Scenes::FindFirst<UI_AnnounceRewardDailyMission>(Inactive::Include);
    announcement->UpdateAnnounceReward(*missions->Missions().at(0));
    const Ref<Object> offer = announcement->ObjAdsUpdater();
    ASSERT_TRUE(offer->IsActiveSelf());
    EXPECT_TRUE(offer->FindChild("Dna")->IsActiveSelf());
    EXPECT_FALSE(offer->FindChild("Token")->IsActiveSelf()) << "the two icons lie on one spot";
    EXPECT_TRUE(offer->FindChild("Video")->IsActiveSelf());
}

TEST_F(MatchFlow, AnAdditiveLoadDoesNotLiftTheCurtainOfASceneChange) {
    AddContent("scenes/extra", "children: {Thing: {}}");
    Play(kFirstStage);
    CanvasLoader::Instance()->MoveScene("Building Arena");
    // The extra scene loads 0.3 s into the change. At 1.6 s the curtain must still be down
    // although that load is over, and by 2.3 s the change itself has lifted it.
    Run(0.3f);
    Scenes::Load("extra", LoadMode::Additive);
    Run(1.3f);
    EXPECT_TRUE(Shows("Curtain"));
    Run(0.7f);
    EXPECT_FALSE(Shows("Curtain"));
}

}  // namespace
}  // namespace tt
