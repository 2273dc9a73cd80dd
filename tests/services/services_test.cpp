/*
 * Exercises ads, volume, music, sound effects and reward notices by raising events or calling the
 * managers and then advancing the world's clock. Ad events pass from a provider through AdsManager
 * to the buttons of a screen, while a chosen volume passes from a slider or RuntimeData to the
 * mixer groups, or directly to a source outside the mixer. Tests that need the shared managers
 * call Launch before they use an Instance(); the others spawn just the components they need.
 * Settings that replace the shipped ones are added before Launch.
 */
#include "characters/fighters/character_combat.h"
#include "data/state/character_selection.h"
#include "data/state/player_money_manager.h"
#include "data/state/runtime_data.h"
#include "engine/content/audit.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/panels/ui_popup_unlock_characters.h"
#include "services/ads/ads_manager.h"
#include "services/ads/house_ad_provider.h"
#include "services/ads/rewarded_ad_complete.h"
#include "services/audio/bgm_manager.h"
#include "services/audio/object_sounds.h"
#include "services/audio/setting_audio.h"
#include "services/audio/ui_sfx_manager.h"
#include "support/world_test.h"

namespace tt {

/// Answers only when a test raises its events.
class ScriptedAdProvider : public AdProvider {
public:
    std::vector<int> loadTimes;  ///< Whole seconds.

    void Initialize(std::string_view /*key*/) override {}
    // Rounding to whole seconds hides the fraction by which a frame overshoots the planned moment,
    // so the times can be compared exactly.
    void LoadRewardedAd(std::string_view /*adUnit*/) override { loadTimes.push_back(RoundToInt(Time::Now())); }
    // Stays false even after a test raises OnLoaded, so a request that still got as far as
    // ShowRewardedAd fails the test.
    bool IsRewardedAdReady(std::string_view /*adUnit*/) const override { return false; }
    void ShowRewardedAd(std::string_view /*adUnit*/) override { ADD_FAILURE() << "no video is ready"; }

    TT_DESCRIBE(ScriptedAdProvider, AdProvider)
};

// Registered so that the snippets below can name the provider as a component.
TT_REGISTER(ScriptedAdProvider)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ServicesTest : public WorldTest {
protected:
    // Brings up the shipped managers and gives them a tenth of a second to start. A test that
    // relaunches has to call it again.
    void Launch() {
        Spawn("extends: app/managers");
        Run(0.1f);
    }
};

// The waits between loads are 2, 4, 8, 16, 32 and 64 seconds, then 64 again: the doubling stops
// there. After seven failures the clock stands at 190. The success resets the wait, so the next
// failure loads again after 2 seconds, at 192.
TEST_F(ServicesTest, FailedAdLoadsBackOffUntilOneSucceeds) {
    const auto provider = Spawn<ScriptedAdProvider>("{AdsManager: {id: {}, provider: .}, ScriptedAdProvider: {}}");
    const auto failOnce = [&] {
        // The count is taken before the failure is raised, so that a retry made at once would be
        // noticed too.
        const std::size_t loads = provider->loadTimes.size();
        provider->OnFailedToLoad.Raise();
        // Asking for a video in the middle of the wait must not bring the next load forward; the
        // expected times would shift if it did.
        AdsManager::Instance()->ShowVideo();
        // The limit of 100 leaves room for the longest wait, 64.
        RunUntil([&] { return provider->loadTimes.size() > loads; }, 100);
    };
    // Being initialized is what starts the first load, at time 0.
    provider->OnInitialized.Raise();
    for (int i = 0; i < 7; ++i) failOnce();
    provider->OnLoaded.Raise();
    EXPECT_TRUE(AdsManager::Instance()->rewardedReady);
    failOnce();
    EXPECT_THAT(provider->loadTimes, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190, 192));
}

TEST_F(ServicesTest, AScreensVideoButtonShowsExactlyWhileAVideoIsLoaded) {
    const auto provider = Spawn<ScriptedAdProvider>("{AdsManager: {id: {}, provider: .}, ScriptedAdProvider: {}}");
    provider->OnInitialized.Raise();
    const Ref<Object> screen = Spawn(R"(
GetAdRewards: {buttonAdReady: ./Watch, buttonAdFailedLoadAd: ./Unavailable}
children:
  Watch: {Button: {onClick: {call: ShowRewardedAd}}, Btn_RewardedAd: {getAdReward: ..}}
  Unavailable: {}
)");
    const Ref<Object> watch = screen->FindChild("Watch");
    const Ref<Object> unavailable = screen->FindChild("Unavailable");
    EXPECT_FALSE(watch->IsActiveSelf()) << "no video has loaded yet";
    EXPECT_FALSE(unavailable->IsActiveSelf()) << "nor has a load failed";
    // A pressed button stays in sight but takes no second press until the next video has loaded.
    const std::tuple<const char*, std::function<void()>, bool, bool> cases[] = {
        {"loaded", [&] { provider->OnLoaded.Raise(); }, true, true},
        {"pressed", [&] { watch->Get<Button>()->Click(); }, true, false},
        {"loaded after the press", [&] { provider->OnLoaded.Raise(); }, true, true},
        {"shown again once the video was used out of sight",
         [&] {
             // The screen is off when the video is used up, so it cannot rely on hearing the
             // event: it has to look up the present state when it is switched on again.
             screen->SetActive(false);
             provider->OnHidden.Raise();
             screen->SetActive(true);
         },
         false, false},
        {"failed to load", [&] { provider->OnFailedToLoad.Raise(); }, false, false},
        {"loaded again", [&] { provider->OnLoaded.Raise(); }, true, true},
    };
    // The cases are steps of one story, each starting from what the step before it left, so their
    // order matters.
    for (const auto& [what, happen, isOffered, isPressable] : cases) {
        happen();
        Frame();
        EXPECT_EQ(watch->IsActiveSelf(), isOffered) << what;
        // From the first event on, exactly one of the two is in sight. Before it neither was, as
        // checked above.
        EXPECT_EQ(unavailable->IsActiveSelf(), !isOffered) << what;
        // The button's own flag counts only while it is offered; on a hidden button it is not
        // looked at.
        EXPECT_EQ(isOffered && watch->Get<Button>()->interactable, isPressable) << what;
    }
}

TEST_F(ServicesTest, TheHouseCardPaysOnlyWhenWatchedToItsEnd) {
    Launch();
    const Ref<AdsManager> ads = AdsManager::Instance();
    std::vector<std::string> heard;
    ads->OnRewardedAdRewarded.Add(&*ads, [&] { heard.emplace_back("reward"); });
    ads->OnRewardedAdClosed.Add(&*ads, [&] { heard.emplace_back("closed"); });
    // The game stands still while an ad is up, so the card has to run on time that ignores the
    // scale. At scale 0 a card on game time would never end.
    Time::SetScale(0);

    // The first card is skipped after 4 seconds, before its end, and must report only that it
    // closed.
    ads->ShowVideo();
    Run(4);
    Scenes::Find("Skip Ad")->Get<Button>()->Click();
    // Leaves time for the next video to become ready before it is asked for.
    Run(2);
    ads->ShowVideo();
    // The second card is left alone past its end, so the reward comes first and the closing after
    // it.
    Run(5.2f);
    EXPECT_THAT(heard, ElementsAre("closed", "reward", "closed"));
    // Closing a card must make the next one available without a further request.
    EXPECT_TRUE(ads->rewardedReady);
}

// Full volume is each group's level in the shipped mixer settings, and the floors are -40 dB for music and -35 dB for
// sounds, with the fighters 5 dB above the other sounds.
TEST_F(ServicesTest, VolumeLevelsSpanFromTheFloorToTheShippedLevelOfEachGroup) {
    Launch();
    // The level runs evenly in decibels from floor to full. Half for music is (-40 - 5) / 2 =
    // -22.5, and for sounds (-35 - 11) / 2 = -23.
    for (const auto& [level, music, sounds] : {std::tuple{1.f, -5.f, -11.f}, {.5f, -22.5f, -23.f}}) {
        UISfxManager::Instance()->SetVolume("BGM", level);
        UISfxManager::Instance()->SetVolume("SFX", level);
        EXPECT_FLOAT_EQ(*Mixer::Decibels("BGMVolume"), music) << level;
        EXPECT_FLOAT_EQ(*Mixer::Decibels("SFXVolume"), sounds) << level;
        // No call sets this group: it follows the SFX level, 5 dB above it.
        EXPECT_FLOAT_EQ(*Mixer::Decibels("CharacterVolume"), sounds + 5) << level;
    }
}

TEST_F(ServicesTest, VolumeLevelsMapOntoTheMixerAndAMuteOutlastsARelaunch) {
    // With each group at 0 dB the expected numbers depend on the floors alone: half volume for
    // sounds is -35 / 2 = -17.5, and the fighters are 5 above that, at -12.5. It has to be added
    // before Launch, so that the managers start with it.
    AddContent("settings/audio", "{type: AudioSettings, groups: {BGM: 0, SFX: 0, Character: 0}}");
    Launch();
    const Ref<Object> control = Spawn("extends: ui/settings/volume");
    Frame();
    control->GetInChildren<Slider>()->SetValue(0.5f);
    EXPECT_EQ(Mixer::Decibels("SFXVolume"), -17.5f);
    EXPECT_EQ(Mixer::Decibels("CharacterVolume"), -12.5f);
    // This control governs sounds only, so music stays at its full level.
    EXPECT_EQ(Mixer::Decibels("BGMVolume"), 0);

    control->GetInChildren<Button>()->Click();
    EXPECT_EQ(control->GetInChildren<Slider>()->Value(), 0);
    // After the relaunch no control is spawned, so the managers themselves must apply the stored
    // mute. It reaches the fighters' group as well, and lies far below the floor of the slider's
    // range.
    Relaunch();
    Launch();
    EXPECT_LT(Mixer::Decibels("CharacterVolume"), -80);
}

// Dragged to 0, the sound is muted; the speaker brings back the level chosen before, and mutes again. The icon, the
// slider and the stored level agree at each step, and the stored level stays within 0 to 1.
TEST_F(ServicesTest, TheMuteButtonTheSliderAndTheStoredLevelAgree) {
    AddContent("settings/audio", "{type: AudioSettings, groups: {BGM: 0, SFX: 0, Character: 0}}");
    Launch();
    const Ref<Object> control = Spawn("extends: ui/settings/volume");
    Frame();
    const Ref<Slider> slider = control->GetInChildren<Slider>();
    const Ref<Button> speaker = control->GetInChildren<Button>();
    const Ref<Image> icon = speaker->Owner()->Child(0)->Get<Image>();
    const Ref<RuntimeData> saved = RuntimeData::Instance();
    // Setting the slider and then calling OnVolumeChange makes 0.6 the chosen level, the one that
    // the speaker brings back later.
    slider->SetValue(0.6f);
    control->Get<SettingAudio>()->OnVolumeChange();
    // Compares the four places that hold the state: the icon, the slider, the stored level and the
    // mixer. Muted means below -35 dB, the floor for sounds, so a very low volume does not pass
    // for a mute.
    const auto shows = [&](bool muted, float level) {
        EXPECT_EQ(icon->sprite == Sprite::Named("art/ui/menu#muted"), muted);
        EXPECT_FLOAT_EQ(slider->Value(), level);
        EXPECT_FLOAT_EQ(saved->SfxCurrentVolume(), level);
        EXPECT_EQ(Mixer::Decibels("SFXVolume") < -35, muted);
    };

    // A value passed on the way, with no OnVolumeChange after it. It must not be remembered: the
    // speaker returns to 0.6, not to 0.3.
    slider->SetValue(0.3f);
    slider->SetValue(0);
    control->Get<SettingAudio>()->OnVolumeChange();
    shows(true, 0);
    speaker->Click();
    shows(false, 0.6f);
    // Muting by the speaker must not store 0 as the level to return to, or the last click would
    // bring back silence.
    speaker->Click();
    shows(true, 0);
    speaker->Click();
    shows(false, 0.6f);
}

TEST_F(ServicesTest, AVolumeControlOpensOnTheSavedLevelAndShowsMutedOnlyAtNone) {
    AddContent("settings/audio", "{type: AudioSettings, groups: {BGM: 0, SFX: 0, Character: 0}}");
    Launch();
    for (const auto& [level, isMuted] : {std::pair{0.f, true}, {0.5f, false}, {1.f, false}}) {
        // The level is stored before the control is spawned, since this is about what it shows on
        // opening. Each level therefore gets a new control, and the old one is destroyed first.
        RuntimeData::Instance()->SetSfxCurrentVolume(level);
        const Ref<Object> control = Spawn("extends: ui/settings/volume");
        Frame();
        const Ref<Image> icon = control->GetInChildren<Button>()->Owner()->Child(0)->Get<Image>();
        EXPECT_FLOAT_EQ(control->GetInChildren<Slider>()->Value(), level);
        EXPECT_EQ(icon->sprite == Sprite::Named("art/ui/menu#muted"), isMuted) << level;
        Destroy(control);
    }
}

TEST_F(ServicesTest, MusicFollowsTheSceneTheArenaAndTheKindOfSection) {
    // Empty scenes are enough, because the track is chosen by the scene's name and the selected
    // arena, not by anything in the scene.
    AddContent("scenes/menu", "{}");
    AddContent("scenes/building_arena", "{}");
    Launch();
    const Ref<BGMManager> music = BGMManager::Instance();
    // Makes the change, gives the manager a tenth of a second to react and names the clip now
    // playing, or "silence" if none is.
    const auto trackAfter = [&](const std::function<void()>& change) {
        change();
        Run(0.1f);
        return music->source->IsPlaying() ? music->source->clip.Name() : "silence";
    };
    // The arena has to be selected before its scene loads, as its track starts with the scene. The
    // menu has its own track whatever the arena.
    CharacterSelection::Instance()->SetArenaSelected(BGArena::Desert);
    EXPECT_EQ(trackAfter([] { Scenes::Load("Menu"); }), "music/menu");
    EXPECT_EQ(trackAfter([] { Scenes::Load("Building Arena"); }), "music/desert");
    EXPECT_EQ(trackAfter([&] { music->PlayVersusOnSection(); }), "music/duel");
    // Checked with no Run in between, so even a short stop would show.
    music->PlayVersusOnSection();
    EXPECT_TRUE(music->source->IsPlaying()) << "a second duel section must not restart the track";
}

// Each kind of section in turn: after a duel or an escape, an ordinary section brings back the arena's own track.
TEST_F(ServicesTest, AnOrdinarySectionBringsBackTheArenasTrackAfterADuelOrAnEscape) {
    AddContent("scenes/building_arena", "{}");
    Launch();
    const Ref<BGMManager> music = BGMManager::Instance();
    CharacterSelection::Instance()->SetArenaSelected(BGArena::Desert);
    Scenes::Load("Building Arena");
    const auto trackAfter = [&](const std::function<void()>& change) {
        change();
        Run(0.1f);
        return music->source->IsPlaying() ? music->source->clip.Name() : "silence";
    };
    // The order carries the test: the arena's track has to return once after a boss and once after
    // a duel, and a duel follows a boss directly. The sections are kept as pointers to members so
    // that each row can name its call.
    const std::pair<void (BGMManager::*)(), const char*> sections[] = {
        {&BGMManager::PlayCampaignOnSection, "music/desert"}, {&BGMManager::PlaySpecialOnSection, "music/boss"},
        {&BGMManager::PlayCampaignOnSection, "music/desert"}, {&BGMManager::PlaySpecialOnSection, "music/boss"},
        {&BGMManager::PlayVersusOnSection, "music/duel"},     {&BGMManager::PlayCampaignOnSection, "music/desert"},
    };
    for (const auto& [section, track] : sections) EXPECT_EQ(trackAfter([&] { ((*music).*section)(); }), track);
}

TEST_F(ServicesTest, AFadedSourceGetsBackTheVolumeThatItsContentGaveIt) {
    // The two fades, one started by a call and one by the component itself, are each tried cut
    // short and run to the end.
    for (const bool isCutShort : {true, false}) {
        SCOPED_TRACE(isCutShort ? "switched off in mid-fade" : "faded to the end");
        const Ref<Object> table = Spawn("{AudioSource: {volume: .5}, Character_Audio: {}}");
        table->Get<Character_Audio>()->FadeOutAudioVolume(1);
        const Ref<Object> timed =
            Spawn("{AudioSource: {volume: .5}, Audio_SelfDisable: {audioSource: ., delayFade: 1}}");
        Run(0.5f);
        for (const Ref<Object>& object : {table, timed}) {
            // Half of a one-second fade has passed, so the volume is half of 0.5. This also proves
            // that a fade was under way before it is cut short.
            EXPECT_NEAR(object->Get<AudioSource>()->volume, 0.25f, 0.05f);
            if (isCutShort) object->SetActive(false);
        }
        // Together with the first half second this makes 1.5, well past the end of the fade.
        if (!isCutShort) Run(1);
        for (const Ref<Object>& object : {table, timed}) {
            object->SetActive(true);
            // Compared exactly: a source that took its faded volume for its own would come back
            // quieter each time it is reused.
            EXPECT_EQ(object->Get<AudioSource>()->volume, 0.5f);
        }
    }
}

TEST_F(ServicesTest, TheLeaksPuddleSizzlesUntilItDriesAndDiesAwayMeanwhile) {
    const auto sizzle = Spawn<AudioSource>("{extends: effects/pooled/props/leak_puddle}");
    // The full volume is read from the content, so the test holds when the puddle is made louder
    // or quieter.
    const float full = sizzle->volume;
    Run(1.0f);
    EXPECT_TRUE(sizzle->IsPlaying());
    EXPECT_FLOAT_EQ(sizzle->volume, full) << "loud while it stings";
    // At 1.4 seconds more than half of the volume must be gone while the clip still plays, so the
    // fade has to begin soon after the first second.
    Run(0.4f);
    EXPECT_TRUE(sizzle->IsPlaying()) << "still sizzling as it dries";
    EXPECT_LT(sizzle->volume, full * 0.5f) << "and fading out";
}

TEST_F(ServicesTest, ASourceOutsideTheMixerFollowsTheSoundLevel) {
    Launch();
    RuntimeData::Instance()->SetSfxCurrentVolume(0.3f);
    const auto source = Spawn<AudioSource>("{AudioSource: {}, AudioSoundHelper: {}}");
    // The helper takes the stored level as soon as it starts, and below it follows later changes
    // while it is switched on.
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    RuntimeData::Instance()->SetSfxCurrentVolume(0.7f);
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
    source->Owner()->SetActive(false);
    RuntimeData::Instance()->SetSfxCurrentVolume(0.1f);
    EXPECT_FLOAT_EQ(source->volume, 0.7f) << "a switched-off helper no longer listens";
}

TEST_F(ServicesTest, ACashRewardPaysIntoTheCounterOnlyFromAShownScreen) {
    Launch();
    PlayerMoneyManager& money = *PlayerMoneyManager::Instance();
    std::vector<int> added;
    money.OnMoneyAdd.Add(&money, [&](int amount) { added.push_back(amount); });
    const Ref<Object> screen = Spawn(R"(
CanvasGroup: {}
AdComplete_Cash: {moneyReward: 250, objectShowAfterGetReward: ./Thanks, objectHideAfterGetReward: ./Offer}
children: {Thanks: {active: false}, Offer: {}}
)");
    // The first call comes from a shown screen: it pays, swaps Offer for Thanks and turns the
    // group transparent.
    screen->Get<AdComplete_Cash>()->GetReward();
    EXPECT_EQ(money.GetMoney(), 250);
    EXPECT_TRUE(screen->FindChild("Thanks")->IsActiveSelf());
    EXPECT_FALSE(screen->FindChild("Offer")->IsActiveSelf());
    EXPECT_EQ(screen->Get<CanvasGroup>()->alpha, 0);
    screen->SetActive(false);
    screen->Get<AdComplete_Cash>()->GetReward();
    // Taking 300 from 250 gives -50, so the counter may go below zero. Had the hidden screen paid
    // as well, it would stand at 200.
    money.SubstractMoney(300);
    EXPECT_EQ(money.GetMoney(), -50);
    // One entry only: neither the refused reward nor the subtraction raises OnMoneyAdd.
    EXPECT_EQ(added, std::vector<int>{250});
}

TEST_F(ServicesTest, ACostumeNoticeOffersTheChoicesThatSuitIt) {
    Launch();
    // Both sides of the notice extend this one. Equip serves as the button and as its own label,
    // so one object answers for both.
    AddContent("test/side", R"(
UnlockedRewardCostume:
  unlockedCostumeImage: ./Picture
  unlockedCostumeName: ./Name
  equipButtonObj: ./Equip
  equipButtonText: ./Equip
  playVersusButtonObj: ./Versus
  okBtuttonObj: ./Ok
  unlockedMessageText: ./Message
  newDinoUnlockedMessage: A new dino
  dinoUpgradeUnlockedMessage: An upgrade
children: {Picture: {Image: {}}, Name: {Text: {}}, Equip: {Text: {}}, Versus: {}, Ok: {}, Message: {Text: {}}}
)");
    const auto notice = Spawn<UI_PopupUnlockCharacters>(R"(
UI_PopupUnlockCharacters:
  unlockSides: [{panelDirectionType: Left, unlockRewardCostume: ./Left}, {panelDirectionType: Right, unlockRewardCostume: ./Right}]
children: {Left: {extends: test/side}, Right: {extends: test/side}}
)");
    const auto text = [&](Ref<Object> side, const char* name) { return side->FindChild(name)->Get<Text>()->text; };
    const Ref<Object> right = notice->Owner()->FindChild("Right");
    struct Case {
        MenuBranch branch;
        bool isEquipable, isSameCharacter;
        bool equip, versus, ok;
        const char* equipText;
        const char* message;
    };
    // Equip shows when the costume can be worn, and Versus on the versus branch. Ok shows unless
    // the costume is for the same character; then the equip button reads "OK" and takes its place,
    // and the message speaks of an upgrade.
    const Case cases[] = {
        {MenuBranch::Campaign, true, false, true, false, true, "EQUIP", "A new dino"},
        {MenuBranch::Campaign, true, true, true, false, false, "OK", "An upgrade"},
        {MenuBranch::Versus, false, false, false, true, true, "EQUIP", "A new dino"},
        {MenuBranch::Mission, false, false, false, false, true, "EQUIP", "A new dino"},
    };
    for (const Case& c : cases) {
        // The notice takes the branch from RuntimeData, not as an argument, so it has to be set
        // before the notice is shown.
        RuntimeData::Instance()->SetLatestBranchSelect(c.branch);
        // One notice serves all four cases, so each call must undo the last: after the second case
        // the label has to go back to "EQUIP", even though the button is then hidden.
        notice->SetActive(PanelDirectionType::Right, {}, "Ember Brakka", kWhite, c.isEquipable, c.isSameCharacter);
        // Left is active in the content, so it is the call for the right side that has to hide it.
        EXPECT_FALSE(notice->Owner()->FindChild("Left")->IsActiveSelf());
        EXPECT_TRUE(right->IsActiveSelf());
        EXPECT_EQ(right->FindChild("Equip")->IsActiveSelf(), c.equip);
        EXPECT_EQ(right->FindChild("Versus")->IsActiveSelf(), c.versus);
        EXPECT_EQ(right->FindChild("Ok")->IsActiveSelf(), c.ok);
        EXPECT_EQ(text(right, "Equip"), c.equipText);
        EXPECT_EQ(text(right, "Message"), c.message);
        EXPECT_EQ(text(right, "Name"), "Ember Brakka");
    }
}

TEST_F(ServicesTest, ContentThatPlaysASoundByNameNamesOneThatIsThere) {
    const std::string table = "Character_Audio: {defaultMixer: SFX, data: {Hit: sound/hit_light_1}}\n";
    const std::pair<std::string, std::string> cases[] = {
        {table + "ClipPlayer: {clips: {go: {length: 1, events: {0: PlayNamed Hitt}}}}",
         ":2: Character_Audio has no sound 'Hitt'"},
        {table + "AnimationAudio: {}\nClipPlayer: {clips: {go: {length: 1, events: {0: PlaySFX Hitt}}}}",
         ":3: AnimationAudio has no sound 'Hitt'"},
        {table + "Button: {onClick: {call: Character_Audio.PlayLoop, with: Hitt}}",
         ":2: Character_Audio has no sound 'Hitt'"},
        {"SfxAnimatorEvent: {}\nClipPlayer: {clips: {go: {length: 1, events: {0: PlaySfx Clik}}}}",
         ":2: SfxAnimatorEvent has no interface sound 'Clik'"},
        {"\nSfxPlayOnEnable: {playAudioName: Clik}",
         ":2: SfxPlayOnEnable of 'file': app/interface_sounds has no sound"},
    };
    for (const auto& [yaml, reason] : cases) {
        AddContent("broken/file", yaml);
        Relaunch();
        // Unlike Contains, ElementsAre allows no second mistake, so the sound that does exist must
        // not be reported.
        EXPECT_THAT(AuditContent("broken").mistakes, ElementsAre(HasSubstr("broken/file.yaml" + reason))) << yaml;
    }
}

// A sound goes to the group that its entry names, or else to the table's own, so that its slider governs it.
TEST_F(ServicesTest, ASoundPlaysInTheGroupOfItsEntryOrElseOfItsTable) {
    // The two forms of an entry: a bare clip, which falls back on defaultMixer, and a clip with a
    // group of its own.
    const auto table = Spawn<Character_Audio>(R"(
AudioSource: {}
Character_Audio:
  defaultMixer: SFX
  data: {Hit: sound/hit_light_1, Tune: {clip: sound/hit_light_1, audioMixer: BGM}}
)");
    for (const auto& [name, group] : {std::pair{"Hit", "SFX"}, {"Tune", "BGM"}}) {
        table->Play(name);
        // The expected group comes from a source whose content names it. The table's one source is
        // used for both sounds, so its group must be set anew at each play.
        EXPECT_EQ(table->source->group, Spawn<AudioSource>(fmt::format("AudioSource: {{group: {}}}", group))->group)
            << name;
    }
}

// A fighter of the roster growls on about three in ten of the steps that carry its combo on.
TEST_F(ServicesTest, AFightersVoiceGrowlsNowAndThenAsItsComboGoesOn) {
    const Ref<Object> rex = Spawn("extends: fighters/rex/rex");
    Frame();
    Ref<AudioSource> voice;
    // A fighter may carry several sources, so the voice is picked by the name of its object.
    for (const Ref<AudioSource>& each : rex->GetAllInChildren<AudioSource>()) {
        if (each->Owner()->Name() == "Voice") voice = each;
    }
    ASSERT_TRUE(voice);
    int growls = 0;
    for (int step = 0; step < 40; ++step) {
        rex->Get<CharacterCombat>()->OnCombo.Raise();
        // Counted before the stop, and stopped before the next step, so that one long growl is not
        // counted twice.
        growls += voice->IsPlaying();
        voice->Stop();
    }
    // Three in ten of 40 steps is 12; the range from 5 to 20 leaves room for chance but rules out
    // a voice that is silent or growls each time.
    EXPECT_THAT(growls, testing::AllOf(testing::Ge(5), testing::Le(20)));
}

TEST_F(ServicesTest, SoundsOnObjectsOfTheirOwnCleanUp) {
    const auto table = Spawn<Character_Audio>(
        "position: [40, 3]\nCharacter_Audio: {data: {Hit: sound/hit_light_1, Fire: sound/fire_loop}}");
    table->Play("Hit");
    // An unknown name is no crash but an error in the log. The two calls with the same name leave
    // a single entry between them.
    table->Play("No such name");
    table->PlayLoop("No such name");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no sound 'No such name'")));
    table->PlayLoop("Fire");
    EXPECT_TRUE(Scenes::Find("Sfx Hit")->Get<AudioSource>()->IsPlaying());
    // Each is heard from where its table stands.
    EXPECT_EQ(Scenes::Find("Sfx Hit")->Position(), Vec3(40, 3, 0));
    EXPECT_EQ(Scenes::Find("Loop Fire")->Position(), Vec3(40, 3, 0));
    // Long enough for the single hit to end and its object to go, while the loop has to play on.
    Run(10);
    EXPECT_FALSE(Scenes::Find("Sfx Hit"));
    EXPECT_TRUE(Scenes::Find("Loop Fire")->Get<AudioSource>()->IsPlaying());
    // A stopped loop fades out over the delay, and goes a tenth of a second after it.
    const Ref<AudioSource> loop = Scenes::Find("Loop Fire")->Get<AudioSource>();
    table->StopAllLoop(1);
    Run(0.5f);
    // Half of the one-second delay has passed, and a loop that started at full volume is half as
    // loud.
    EXPECT_NEAR(loop->volume, 0.5f, 0.05f);
    // Now 1.05 seconds after the stop: past the fade, which ends at 1, but before the object goes
    // at 1.1. The next run, to 1.15, takes it past that.
    Run(0.55f);
    ASSERT_TRUE(Scenes::Find("Loop Fire"));
    EXPECT_FALSE(loop->IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(Scenes::Find("Loop Fire"));
}

}  // namespace
}  // namespace tt
