#include "data/definitions/character_data.h"
#include "data/missions/mission_tables.h"
#include "engine/content/audit.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "menus/selection/ui_character_detail_info.h"
#include "menus/widgets/btn_irregular_updater.h"
#include "menus/widgets/button_space_separator.h"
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
    };
    for (const auto& [yaml, reason] : cases) {
        AddContent("broken/file", yaml);
        Relaunch();
        EXPECT_THAT(AuditContent("broken").mistakes, Contains(HasSubstr("broken/file.yaml" + reason))) << yaml;
    }
}

std::string TextOf(Ref<Object> root, std::string_view name) {
    return root->FindDescendant(name)->GetInChildren<Text>()->text;
}

TEST_F(MenuWidgetTest, TheDetailsBandsIncludeTheirUpperBounds) {
    const Ref<Object> details = Spawn("{extends: menus/selection/details, active: true}");
    const Ref<CharacterData> data = Content::Make<CharacterData>();
    data->energySkillUGainMultiplier = 0.8f;
    const std::tuple<float, const char*, float, std::string> cases[] = {
        {1, "S", 9, "Slow"}, {1.5f, "M", 12, "Medium"}, {3, "L", 15, "Fast"}, {3.01f, "XL", 15.5f, "Very Fast"}};
    for (const auto& [size, sizeBand, speed, speedBand] : cases) {
        data->SizeValue = size;
        data->sprintSpeed = speed;
        details->Get<UI_CharacterDetailInfo>()->UpdateCharacterData(data);
        EXPECT_EQ(TextOf(details, "Size"), sizeBand);
        EXPECT_EQ(TextOf(details, "Speed"), "Speed\t\t\t: " + speedBand);
    }
    EXPECT_EQ(TextOf(details, "Energy"), "Energy Gain\t: 80");
    EXPECT_FLOAT_EQ(details->FindDescendant("Energy")->GetInChildren<Slider>()->Value(), 0.5f);
}

TEST_F(MenuWidgetTest, AnAnnouncedRewardShowsTheOldCountUntilItsClipSaysSo) {
    const Ref<Object> icon = Spawn(R"(
extends: menus/selection/dna_count
active: true
Btn_IrregularUpdater: {usedOnCharacterSelection: false, usedForIcon: true})");
    const auto reward = icon->Get<Btn_IrregularUpdater>();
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
        const auto made = row->InstantiateButton(0, ActiveMissionType::DeepFang, Content::Load<Object>("test/reward"),
                                                 Mission{}, i == 0, [&] { ++opened; });
        EXPECT_EQ(static_cast<bool>(made), i < 3);
        if (made) made->Get<Button>()->Click();
    }
    EXPECT_EQ(opened, 2);
}

TEST_F(MenuWidgetTest, AGuardedButtonIgnoresASecondTapForHalfASecond) {
    const auto button = Spawn<Button>("{Button: {}, Btn_ClickDelayHandler: {button: .}}");
    int clicks = 0;
    button->onClick.Add(&*button, [&] { ++clicks; });
    for (int i = 0; i < 3; ++i) {
        button->Click();
        Run(0.3f);
    }
    EXPECT_EQ(clicks, 2);
}

}  // namespace

}  // namespace tt
