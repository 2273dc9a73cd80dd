/*
 * Builds menu widgets from short YAML snippets, drives them through their public calls or a button
 * click, and checks what they leave behind: texts, colours, active flags, positions. Paths such as
 * ./Icon in a snippet wire a widget to the children declared beside it, so a renamed child must be
 * renamed in its path too. Where a widget does its work at start or over time, the test advances
 * the world with Frame or Run before it looks. Two tests cover the content checks instead, by
 * feeding them broken content and comparing the reported mistakes.
 */
#include "data/definitions/character_data.h"
#include "data/missions/mission_tables.h"
#include "data/state/character_selection.h"
#include "engine/content/audit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "menus/back_key.h"
#include "menus/campaign/ui_button_stage_selection.h"
#include "menus/hangar_drone.h"
#include "menus/menu_background.h"
#include "menus/selection/ui_character_detail_info.h"
#include "menus/widgets/btn_irregular_updater.h"
#include "menus/widgets/button_guards.h"
#include "menus/widgets/button_space_separator.h"
#include "menus/widgets/locked_notification.h"
#include "support/world_test.h"

namespace tt {

namespace {

using MenuWidgetTest = WorldTest;
using testing::Contains;
using testing::HasSubstr;

TEST_F(MenuWidgetTest, NamesThatTheMenusLookUpAreThere) {
    const std::pair<std::string, std::string> cases[] = {
        {"UI_StageObjective: {objectiveUiDatas: [{objectiveName: Hunt, objectiveMessage: \"Defeat {amonut}\"}]}",
         ":1: UI_StageObjective of 'file': the message \"Defeat {amonut}\" has the placeholder {amonut}"},
        {"\nContentExtensionLoader: {contentDatabaseSceneExtensionName: Content Database}",
         ":2: ContentExtensionLoader of 'file': there is no scene 'Content Database'"},
        {"\nContentExtensionLoader: {}", ":2: ContentExtensionLoader of 'file': needs loadingPanel, txtProgress and"},
        {"\nCamera: {}\nCameraBackground: {backgroundColors: [1E3A2C, 3A1A14, 6A4424, 2A3A54]}",
         ":3: CameraBackground of 'file': needs a colour for every arena"},
        {"\nCameraBackground: {backgroundColors: [1E3A2C, 3A1A14, 6A4424, 2A3A54, 1E1418]}",
         ":2: CameraBackground of 'file': needs a Camera beside it"},
        {"\nUI_CampaignStageSelectController: {stageButtonPrefab: menus/campaign/stage_button}",
         ":2: UI_CampaignStageSelectController of 'file': has no room for any stage"},
        {"\nUI_VersusArenaSelectController: {}",
         ":2: UI_VersusArenaSelectController of 'file': needs uiVersusPanelFlow"},
        {"\nUIMenuButtonHandler: {btnOthers: [./Settings, ./Rate]}\nchildren: {Settings: {Button: {}}, Rate: {Button: "
         "{}}}",
         ":2: UIMenuButtonHandler of 'file': 'Rate' must stay inactive while it has no address"},
    };
    for (const auto& [yaml, reason] : cases) {
        AddContent("broken/file", yaml);
        Relaunch();
        // The reason is joined directly to the file name, so the line number is compared as well.
        // Contains lets a snippet cause further mistakes besides the one looked for.
        EXPECT_THAT(AuditContent("broken").mistakes, Contains(HasSubstr("broken/file.yaml" + reason))) << yaml;
    }
}

// Both lookups are dereferenced unchecked, so the name must exist under root and have a Text in
// its subtree.
std::string TextOf(Ref<Object> root, std::string_view name) {
    return root->FindDescendant(name)->GetInChildren<Text>()->text;
}

// Sizes 1, 1.5 and 3 sit exactly on the upper bounds of S, M and L, and 3.01 is just past the last
// one, so a comparison changed from "up to" to "below" fails here. Speeds 9, 12 and 15 do the same
// for the speed bands.
TEST_F(MenuWidgetTest, TheDetailsBandsIncludeTheirUpperBounds) {
    const Ref<Object> details = Spawn("{extends: menus/selection/details, active: true}");
    const Ref<CharacterData> data = Content::Make<CharacterData>();
    data->energySkillUGainMultiplier = 0.8f;
    const std::tuple<float, const char*, float, std::string> cases[] = {
        {1, "S", 9, "Slow"}, {1.5f, "M", 12, "Medium"}, {3, "L", 15, "Fast"}, {3.01f, "XL", 15.5f, "Very Fast"}};
    for (const auto& [size, sizeBand, speed, speedBand] : cases) {
        // The same data object is changed and handed over again, so the panel must read it afresh
        // on each update.
        data->SizeValue = size;
        data->sprintSpeed = speed;
        details->Get<UI_CharacterDetailInfo>()->UpdateCharacterData(data);
        EXPECT_EQ(TextOf(details, "Size"), sizeBand);
        EXPECT_EQ(TextOf(details, "Speed"), "Speed\t\t\t: " + speedBand);
    }
    // A multiplier of 0.8 is written as 80, while the slider below stands at 0.5: the slider has a
    // scale of its own and does not show the raw multiplier.
    EXPECT_EQ(TextOf(details, "Energy"), "Energy Gain\t: 80");
    EXPECT_FLOAT_EQ(details->FindDescendant("Energy")->GetInChildren<Slider>()->Value(), 0.5f);
}

TEST_F(MenuWidgetTest, AnAnnouncedRewardShowsTheOldCountUntilItsClipSaysSo) {
    const Ref<Object> icon = Spawn(R"(
extends: menus/selection/dna_count
active: true
Btn_IrregularUpdater: {usedOnCharacterSelection: false, usedForIcon: true})");
    const auto reward = icon->Get<Btn_IrregularUpdater>();
    // The progress handed over is 3 of 5, yet the icon first reads 3 - 1 = 2. AddActualProgress,
    // the call the clip makes, then brings it up to 3.
    reward->UpdateButton(false, {}, 3, 5, DailyRewardType::Dna);
    EXPECT_EQ(TextOf(icon, "Have"), "2");
    reward->AddActualProgress();
    EXPECT_EQ(TextOf(icon, "Have"), "3");
}

TEST_F(MenuWidgetTest, ARowTakesThreeRewardButtonsAndACollectedOneCannotBePressed) {
    AddContent("test/reward", R"(
extends: menus/selection/dna_count
active: true
Button: {}
Btn_IrregularUpdater: {btn: ., imgClaimed: ./Icon, usedOnCharacterSelection: false})");
    const auto row =
        Spawn<ButtonSpaceSeparator>("{ButtonSpaceSeparator: {trfLine: ., objSpace: ./Gap}, children: {Gap: {}}}");
    int opened = 0;
    for (int i = 0; i < 4; ++i) {
        // The flag i == 0 marks only the first button as collected. The fourth request finds the
        // row full and returns an empty reference, hence the test before the click.
        const auto made = row->InstantiateButton(0, ActiveMissionType::DeepFang, Content::Load<Object>("test/reward"),
                                                 Mission{}, i == 0, [&] { ++opened; });
        EXPECT_EQ(static_cast<bool>(made), i < 3);
        if (made) made->Get<Button>()->Click();
    }
    // Three buttons were made and clicked, and the collected one did not run its callback: 3 - 1 =
    // 2.
    EXPECT_EQ(opened, 2);
}

TEST_F(MenuWidgetTest, AGuardedButtonIgnoresASecondTapForHalfASecond) {
    const auto button = Spawn<Button>("{Button: {}, Btn_ClickDelayHandler: {button: .}}");
    int clicks = 0;
    button->onClick.Add(&*button, [&] { ++clicks; });
    // The taps fall at 0, 0.3 and 0.6 seconds. The second comes within the half second and is
    // dropped; the third counts, which also shows that a dropped tap does not start the wait
    // again, as it comes only 0.3 seconds after it.
    for (int i = 0; i < 3; ++i) {
        button->Click();
        Run(0.3f);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(MenuWidgetTest, AStageCardNumbersItsStageAndColoursItsStateAndDanger) {
    // The colours within each list differ, so a check on a colour also tells which entry was used:
    // in colorsCode the second is for locked, the third for a boss stage and the fourth for a
    // special one.
    AddContent("test/card", R"(
Button: {}
UI_ButtonStageSelection:
  locked: ./Locked
  txtStage: ./Stage
  txtStageNumber: ./Number
  txtStageName: ./Name
  iconStage: ./Icon
  imgIconCharacter: ./Face
  imgStageNameContainer: ./Plate
  imgConnection: ./Line
  imgBorder: ./Border
  colorsCode: [FFFFFF, 808080, FF0000, 0000FF]
  colorsText: [FFFFFF, FFFF00]
  colorsIcon: [FFFFFF, 404040]
  colorsStageNameContainer: [FFFFFF, 202020]
  levelDangerColors: [00FF00, FFA500, FF0000]
children:
  Locked: {}
  Stage: {Text: {}}
  Number: {Text: {}}
  Name: {Text: {}}
  Icon: {Image: {}}
  Face: {Image: {}}
  Plate: {Image: {}}
  Line: {Image: {}}
  Border: {Image: {}}
)");
    const auto card = Spawn<UI_ButtonStageSelection>("extends: test/card");
    const auto text = [&](const char* name) { return card->Owner()->FindChild(name)->Get<Text>(); };
    const Image& border = *card->Owner()->FindChild("Border")->Get<Image>();
    card->LockedUI(true);
    EXPECT_TRUE(card->Owner()->FindChild("Locked")->IsActiveSelf());
    EXPECT_FALSE(card->Get<Button>()->interactable);
    EXPECT_EQ(border.color, *Color::FromHex("808080"));
    // Stage 8 is a boss stage. The lock has to be set first, since SetStageNumber leaves the
    // border alone on a locked card.
    card->SetStageNumber(8);
    EXPECT_EQ(text("Number")->text, "08");
    EXPECT_EQ(border.color, *Color::FromHex("808080")) << "a locked boss stage is not stressed";

    card->LockedUI(false);
    // The number is set again after unlocking, because it is this call that gives the border its
    // boss colour.
    card->SetStageNumber(8);
    EXPECT_EQ(text("Stage")->text, "STAGE");
    EXPECT_EQ(border.color, *Color::FromHex("FF0000"));
    EXPECT_EQ(text("Number")->color, *Color::FromHex("FFFF00"));
    card->SetStageNumber(92);
    EXPECT_EQ(text("Number")->text, "S2");
    EXPECT_EQ(border.color, *Color::FromHex("FF0000")) << "an ordinary card keeps the colour it had";
    // The state comes from the content here, without a call to LockedUI. Being special wins over
    // the boss colour that the ordinary card took for the same number.
    const Ref<UI_ButtonStageSelection> special = Spawn<UI_ButtonStageSelection>(
        "{extends: test/card, UI_ButtonStageSelection: {isSpecialStage: true, isUnlocked: true}}");
    special->SetStageNumber(8);
    EXPECT_EQ(special->Owner()->FindChild("Border")->Get<Image>()->color, *Color::FromHex("0000FF"))
        << "a special stage's border, even on a boss stage";
    // The level takes over the text that held the stage number, and level 2 takes the second of
    // the three danger colours.
    card->MissionSetLevel(2);
    EXPECT_EQ(text("Number")->text, "Lv 2");
    EXPECT_EQ(text("Number")->color, *Color::FromHex("FFA500"));
}

TEST_F(MenuWidgetTest, SmallGuardsTakeCareOfOneThingEach) {
    const Ref<Object> screen = Spawn(R"(
children:
  Tabs:
    UI_TabViewController:
      tabviews:
        - {tabButton: ./First, tabPanel: ./First Page, unselectedIndicator: ./First Dim}
        - {tabButton: ./Second, tabPanel: ./Second Page, unselectedIndicator: ./Second Dim}
    children: {First: {Button: {}}, Second: {Button: {}}, First Page: {}, Second Page: {}, First Dim: {}, Second Dim: {}}
  Play: {Button: {}}
  Guard: {Btn_InteractableDisabler: {btn: ../Play}}
  Card: {Image: {}, IrregularShapeButton: {buttonImages: .}}
  Hangar: {children: {Drone: {HangarDrone: {}}}}
  Frame: {Rect: {at: [300, 120], size: 10}}
  Model: {SetWorldPosBasedOnUiElement: {rectRefrence: ../Frame, needUpdateOnEnable: true}}
)");
    // One frame lets the components start; the first tab is then open without a click.
    Frame();
    const auto shows = [&](const char* name) { return screen->FindDescendant(name)->IsActiveSelf(); };
    EXPECT_TRUE(shows("First Page") && !shows("First Dim") && !shows("Second Page") && shows("Second Dim"));
    screen->FindDescendant("Second")->Get<Button>()->Click();
    EXPECT_TRUE(!shows("First Page") && shows("First Dim") && shows("Second Page") && !shows("Second Dim"));

    const Button& play = *screen->FindChild("Play")->Get<Button>();
    EXPECT_TRUE(play.interactable);
    // Switching the guard off is what disables the button it points to.
    screen->FindChild("Guard")->SetActive(false);
    EXPECT_FALSE(play.interactable);

    EXPECT_EQ(screen->FindChild("Card")->Get<Image>()->alphaThreshold, 1);
    // The drone switches off its parent, not just itself.
    screen->FindDescendant("Drone")->Get<HangarDrone>()->DisableDrone();
    EXPECT_FALSE(screen->FindChild("Hangar")->IsActiveSelf());

    const Ref<Object> model = screen->FindChild("Model");
    EXPECT_EQ(Vec2(model->Position()), Vec2(screen->FindChild("Frame")->Position()));
    // Moving the frame alone is not enough for the check below: the model takes the new place when
    // it is switched on again, as needUpdateOnEnable asks. Positions are compared as Vec2, which
    // leaves depth out.
    screen->FindChild("Frame")->Get<Rect>()->SetAnchoredPosition({-200, 40});
    model->SetActive(false);
    model->SetActive(true);
    EXPECT_EQ(Vec2(model->Position()), Vec2(screen->FindChild("Frame")->Position()));
}

// The back key presses a way back only where a finger could: not one under a dialog whose backdrop takes the finger,
// nor one that cannot be used.
TEST_F(MenuWidgetTest, TheBackKeyPressesOnlyAWayBackInSight) {
    // Dialog comes after Back and fills the canvas, so it lies on top. Only Back is a
    // BackKeyTarget, so the key has nothing else to press.
    const Ref<Object> screen = Spawn(R"(
Canvas: {}
Rect: {size: [1280, 720]}
children:
  Back: {Rect: {at: [-400, 0], size: 100}, Image: {}, Button: {}, BackKeyTarget: {}}
  Dialog: {Rect: {anchor: Fill}, Image: {}, Button: {}}
)");
    int pressed = 0;
    screen->FindChild("Back")->Get<Button>()->onClick.Add(&*screen, [&] { ++pressed; });
    Frame();
    EXPECT_FALSE(BackKey::PressWayBack());
    screen->FindChild("Dialog")->SetActive(false);
    EXPECT_TRUE(BackKey::PressWayBack());
    screen->FindChild("Back")->Get<Button>()->interactable = false;
    EXPECT_FALSE(BackKey::PressWayBack());
    // Of the three calls, only the one with the dialog gone and the button usable reached onClick.
    EXPECT_EQ(pressed, 1);
}

// A background asked for at random shows one of its arenas, any of them, and only that one.
TEST_F(MenuWidgetTest, ARandomBackgroundShowsAnyOfItsArenasAndOneAtATime) {
    const Ref<MenuBackground> background = Spawn<MenuBackground>(
        "{MenuBackground: {isBGMenuOnly: true, arenas: [./A, ./B, ./C]}, children: {A: {}, B: {}, C: {}}}");
    std::array<int, 3> shown{};
    for (int draw = 0; draw < 60; ++draw) {
        // The same background is drawn again and again, so each draw must also hide the arena that
        // the one before it showed.
        background->Activate(MenuBackground::kRandomArena);
        int active = 0;
        for (int arena = 0; arena < 3; ++arena) {
            if (background->Owner()->Child(arena)->IsActiveSelf()) ++shown.at(arena), ++active;
        }
        EXPECT_EQ(active, 1);
    }
    // Even draws give about 60 / 3 = 20 for each arena; asking for more than 5 leaves wide room
    // for chance.
    for (const int count : shown) EXPECT_GT(count, 5);
}

TEST_F(MenuWidgetTest, ContentCheckRefusesALockedNoticeThatCannotFadeOrPlay) {
    const Ref<LockedNotification> notice = Spawn<LockedNotification>(
        "{LockedNotification: {notification: ./Notice}, children: {Notice: {active: false}}}");
    Problems problems;
    // Check is called directly, so the problems carry no file or line. ElementsAre wants both, in
    // this order: the first must not end the check early.
    notice->Check(problems);
    EXPECT_THAT(problems.found,
                testing::ElementsAre("needs a CanvasGroup beside it", "needs a notification with an Animator"));
}

}  // namespace

}  // namespace tt
