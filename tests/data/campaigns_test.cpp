// The shipped campaigns as a whole. Journeys play them; content-check looks at them one by one.

#include <set>

#include "characters/units/unit_base.h"
#include "data/database/campaign_rules.h"
#include "data/database/content_database.h"
#include "data/database/stage_data_addressable.h"
#include "data/definitions/character_data.h"
#include "data/missions/mission_stage_info.h"
#include "data/state/runtime_data.h"
#include "journey/quick_match.h"
#include "journey/sight.h"
#include "menus/campaign/ui_stage_info.h"
#include "stage/objectives/objective.h"
#include "stage/spawning/spawn_data.h"
#include "support/world_test.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Works on the shipped content, so a change to a campaign, stage or mission file can fail these
// tests without any change in code.
class CampaignsTest : public WorldTest {
protected:
    // The reference leads into the loaded database, not to a copy. Edits made through its entries
    // are therefore seen by later reads, which the test of the gates relies on.
    static const StageList& StagesOf(CampaignType campaign) {
        return Content::Load<Object>("scenes/content_database_expansion")
            ->GetInChildren<ContentDatabase>()
            ->GetListCampaignStageInfo(campaign);
    }

    // An entry either holds its stage or gives the address of one, and both kinds are resolved
    // here. The entries themselves are left as they were; only the returned list holds the stages
    // found by address.
    static std::vector<Ref<StageData>> AllStages() {
        std::vector<Ref<StageData>> stages;
        for (const auto& [campaign, name] : kEnumerators<CampaignType>) {
            for (const Ref<StageInfo>& entry : StagesOf(campaign)) {
                stages.push_back(entry->stage ? entry->stage : StageDataAddressable::DataOf(entry->stageDataAddress));
            }
        }
        return stages;
    }
};

TEST_F(CampaignsTest, EachHasAMidBossAFinalBossAndAPartOfThePortal) {
    for (const auto& [campaign, name] : kEnumerators<CampaignType>) {
        SCOPED_TRACE(name);
        std::vector<UIStageType> bosses;
        std::vector<CampaignType> portalParts;
        for (const Ref<StageInfo>& entry : StagesOf(campaign)) {
            // Normal stages are skipped and the rest kept in stage order, so the match below
            // checks the number of bosses and their order at once.
            if (entry->stageBoxData.stageType != UIStageType::Normal) bosses.push_back(entry->stageBoxData.stageType);
            if (entry->UseUnlockRidaz()) portalParts.push_back(entry->ridazPart.type);
        }
        ASSERT_THAT(bosses, ElementsAre(UIStageType::MiniBoss, UIStageType::FinalBoss));
        // The list of bosses holds no positions, so the place of the final one is checked apart:
        // it has to close the campaign.
        EXPECT_EQ(StagesOf(campaign).back()->stageBoxData.stageType, UIStageType::FinalBoss);
        // One stage in each campaign gives a part, and that part is the campaign's own.
        EXPECT_THAT(portalParts, ElementsAre(campaign));
    }
}

TEST_F(CampaignsTest, TogetherTheyUseEveryModeArenaChunkAndEnemy) {
    std::set<ObjectiveModeType> modes;
    std::set<BGArena> arenas;
    std::vector<Ref<Object>> used;
    for (const Ref<StageData>& stage : AllStages()) {
        arenas.insert(stage->backgroundArena);
        for (const Ref<SectionData>& section : stage->sections) {
            // The first win objective stands for the mode of its section.
            modes.insert(section->winObjectives.front()->objectiveName);
            // The three lists have one type, so a loop over pointers reads them without copying.
            for (const auto* list : {&section->chunk, &section->unitToDefeat, &section->unitToProtect}) {
                used.insert(used.end(), list->begin(), list->end());
            }
            for (const PresetUnit& preset : section->presetUnits) used.push_back(preset.unit);
        }
    }
    // A set drops repeats, so its size reaches the number of enumerators only when each of them
    // has turned up.
    EXPECT_EQ(modes.size(), kEnumerators<ObjectiveModeType>.size());
    EXPECT_EQ(arenas.size(), kEnumerators<BGArena>.size());
    for (const std::string& path : Content::List("chunks")) {
        // This compares loaded objects, not paths, and so counts on a path giving the same object
        // each time.
        EXPECT_THAT(used, Contains(Content::Load<Object>(path))) << path;
    }
    // Placed by hand somewhere, and so not left to the luck of the nests.
    for (const std::string& path : Content::List("stage/spawns/units")) {
        EXPECT_THAT(used, Contains(Content::Load<UnitSpawnData>(path)->unitPrefab)) << path;
    }
}

TEST_F(CampaignsTest, NoTwoStagesAskTheSameOnTheSameGround) {
    std::set<std::string> plans;
    // A plan joins the kind and the first chunk of each section in order. Two stages with the same
    // sections in a different order therefore count as different, and so do two that differ in the
    // chunk alone.
    for (const Ref<StageData>& stage : AllStages()) {
        std::string plan;
        for (const Ref<SectionData>& section : stage->sections) {
            plan += fmt::format("{} in {}; ", EnumName(section->info.type), section->chunk.front()->Name());
        }
        // The second member of the result is false when the plan is already in the set, and the
        // message then shows the plan that came twice.
        EXPECT_TRUE(plans.insert(plan).second) << plan;
    }
    // With no repeats above, the set holds one plan for each stage, so this pins the number of
    // stages too. Adding or removing a stage means changing it.
    EXPECT_EQ(plans.size(), 40);
}

TEST_F(CampaignsTest, ACaptionThatMisleadsOrAGoalOutOfReachIsAMistake) {
    // The hunt's caption says 5 while its goal is 6, and with the spawner off its single preset
    // unit cannot meet that goal, which gives the two messages with a 6. The war's goal of 0 gives
    // the last message.
    AddContent("test/bad", R"(
type: StageData
sections:
  - {extends: campaigns/goals/duel, chunk: chunks/duel_ring, unitToDefeat: enemies/tank, info: {type: duoDuel}}
  - {extends: campaigns/goals/duel, chunk: chunks/duel_ring, unitToDefeat: enemies/tank}
  - extends: campaigns/goals/hunt
    chunk: chunks/clearing
    info: {variableAmount: 5}
    winObjectives: {unitCount: 6}
    useSpawner: false
    presetUnits: {unit: stage/nests/den}
  - {extends: campaigns/goals/war, chunk: chunks/clearing, winObjectives: {unitCount: 0}, useSpawner: false}
)");
    Problems problems;
    Content::Load<StageData>("test/bad")->Check(problems);
    EXPECT_THAT(problems.found, ElementsAre(HasSubstr("no caption"), HasSubstr("bosName"), HasSubstr("be a fighter"),
                                            HasSubstr("6 preset units"), HasSubstr("says 5 but its goal is 6"),
                                            HasSubstr("the army's strength")));
}

TEST_F(CampaignsTest, AStageNeedsSectionsEachGivenAndEnemiesForItsSpawners) {
    const std::pair<const char*, const char*> cases[] = {
        {"{type: StageData}", "needs a section"},
        {"{type: StageData, sections: [~]}", "a section is empty"},
        {"{type: StageData, sections: [{extends: campaigns/goals/hunt, chunk: chunks/clearing, useSpawner: true}]}",
         "spawners need enemyTypes"},
    };
    for (int index = 0; const auto& [yaml, mistake] : cases) {
        // Content is found by its name, so each case is added under its own, test/stage_0 to
        // test/stage_2.
        const std::string name = fmt::format("test/stage_{}", index++);
        AddContent(name, yaml);
        Problems problems;
        Content::Load<StageData>(name)->Check(problems);
        // Only the named mistake has to be there, since such a bare stage may break other rules as
        // well.
        EXPECT_THAT(problems.found, Contains(mistake)) << yaml;
    }
    Problems problems;
    Spawn("StageDataAddressable: {}")->Get<StageDataAddressable>()->Check(problems);
    EXPECT_THAT(problems.found, ElementsAre("needs stageData"));
}

// Each campaign's third stage opens the next campaign with its own flag, and its first stage is its tutorial.
TEST_F(CampaignsTest, TheGatesBetweenCampaignsAndTheirTutorialsAreChecked) {
    // This is the database that StagesOf reads from, so the edits below reach what CheckCampaigns
    // looks at.
    const Ref<ContentDatabase> database =
        Content::Load<Object>("scenes/content_database_expansion")->GetInChildren<ContentDatabase>();
    Problems sound;
    CheckCampaigns(*database, sound);
    // The shipped campaigns must pass first; otherwise the messages further down could not be put
    // down to the edits.
    ASSERT_THAT(sound.found, testing::IsEmpty());

    // Index 2 is the third stage. Hunter's gate has to set Gaia's flag 1, so flag 0 is a mistake
    // here.
    StagesOf(CampaignType::Hunter).at(2)->unlockCampaign.unlockIndex = 0;
    StagesOf(CampaignType::Gaia).at(0)->stage->playTutorial = false;
    Problems problems;
    CheckCampaigns(*database, problems);
    // The order of the messages is left open, but there may be no others.
    EXPECT_THAT(problems.found, testing::UnorderedElementsAre(
                                    "Hunter stage 2 must set flag 1 of Gaia",
                                    "Gaia stage 0 serves as the tutorial: it holds its stage, which has playTutorial"));

    // Only the gates open campaigns.
    AddContent("test/opener", "{type: StageInfo, useUnlockCampaign: true, unlockCampaign: {type: Dominator}}");
    // The loop takes references, so the new entry lands in the database itself and not in a copy
    // of the campaign.
    for (CampaignStageInfo& campaign : *database->campaignStageInfos) {
        if (campaign.type == CampaignType::Titan) campaign.stageInfos.at(4) = Content::Load<StageInfo>("test/opener");
    }
    Problems opener;
    CheckCampaigns(*database, opener);
    // The two earlier edits are still in place and still reported, hence a search for the one new
    // message.
    EXPECT_THAT(opener.found, Contains("Titan stage 4 must not open a campaign"));
}

TEST_F(CampaignsTest, EachMissionSlotMustOfferWhatItsSlotPromises) {
    const Ref<MissionStageInfo> generator = Content::Load<MissionStageInfo>("missions/generator");
    Problems sound;
    generator->Check(sound);
    ASSERT_THAT(sound.found, testing::IsEmpty());

    // The missions are changed inside the loaded generator, one rule broken in each of four: the
    // reward, the type, the progress needed and the active flag.
    Mission& dna = *generator->MissionOf(ActiveMissionType::DeepFang);
    dna.dailyRewardType = DailyRewardType::Token;
    Mission& token = *generator->MissionOf(ActiveMissionType::WorldDominion);
    token.missionType = MissionType::Free;
    generator->MissionOf(ActiveMissionType::SharpClaw)->maxCollectedProgress = 4;
    generator->MissionOf(ActiveMissionType::Survive)->isActive = false;
    Problems problems;
    generator->Check(problems);
    // The messages follow the order of the mission table, not the order of the edits above:
    // SharpClaw comes before WorldDominion.
    EXPECT_THAT(problems.found,
                ElementsAre(HasSubstr("DeepFang is Daily, for Dna"), "SharpClaw needs maxCollectedProgress 5",
                            HasSubstr("WorldDominion is Daily, for the Token"),
                            "Survive is Free and active, with modeType Survive"));
}

// The stage info names the amount and every target of each section, as the match's captions do.
TEST_F(CampaignsTest, TheStageInfoSaysWhatEachSectionAsks) {
    // Each case pairs a stage's title with its rows, one for each section and in the order of the
    // sections.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Downtown", {"RAMPAGE: Defeat 30 enemies", "SURVIVE: Stay alive for 70 seconds", "ASSAULT: Smash 2 x Diner"}},
        {"The Reaper's Peak", {"DUEL: Defeat Sessik", "DUEL: Defeat Reaper Sessik and Orchid Sessik"}},
        {"Skyline", {"ASSAULT: Smash 2 x Barracks", "ASSAULT: Smash 1 x New Block", "ASSAULT: Smash 1 x Laboratory"}},
        {"Eruption", {"ASSAULT: Smash 2 x Roost", "ESCAPE: Outrun the FIRE"}},
    };
    QuickMatch backstage([this] { Frame(); });
    const Ref<UI_StageInfo> panel =
        Spawn("{Canvas: {}, children: {Info: {extends: menus/campaign/stage_info, active: true}}}")
            ->GetInChildren<UI_StageInfo>();
    const auto rowsOf = [&](const Ref<StageInfo>& entry) {
        // An entry with only an address gets its stage here and keeps it. The checks at the end
        // read entry->stage without asking, so each entry must have gone through this first.
        if (!entry->stage) entry->stage = StageDataAddressable::DataOf(entry->stageDataAddress);
        panel->SetStageInfo(entry);
        // The panel gets a frame to put up its texts before they are read from the screen.
        Frame();
        std::vector<std::string> rows;
        for (const std::string& text : journey::VisibleTexts()) {
            // Section rows look like "DUEL: Defeat Sessik"; the colon with a space tells them from
            // the panel's other texts.
            if (text.find(": ") != std::string::npos) rows.push_back(text);
        }
        return rows;
    };
    // Rows are kept by title, so of two stages with one title only the later would be left to
    // check.
    std::map<std::string, std::vector<std::string>> shown;
    for (const auto& [campaign, name] : kEnumerators<CampaignType>) {
        for (const Ref<StageInfo>& entry : RuntimeData::Instance()->StagesOf(campaign)) {
            shown[entry->titleStage] = rowsOf(entry);
        }
    }
    // A title that no stage bears gives an empty list here, and so fails the comparison.
    for (const auto& [title, rows] : cases) EXPECT_EQ(shown[title], rows) << title;
    for (const auto& [campaign, name] : kEnumerators<CampaignType>) {
        for (const Ref<StageInfo>& entry : RuntimeData::Instance()->StagesOf(campaign)) {
            const std::vector<std::string>& rows = shown[entry->titleStage];
            // This has to stop the test, because the loop below uses a row's index to reach into
            // the sections.
            ASSERT_EQ(rows.size(), entry->stage->sections.size()) << entry->titleStage;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // The spaces matter: an amount of 0 is caught, while 30 or 70 passes.
                EXPECT_THAT(rows[i], testing::Not(HasSubstr(" 0 "))) << entry->titleStage;
                for (const Ref<Object>& target : entry->stage->sections[i]->unitToDefeat) {
                    EXPECT_THAT(rows[i], HasSubstr(target->Get<UnitBase>()->unitData->unitName)) << entry->titleStage;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tt
