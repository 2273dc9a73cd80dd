/*
 * Checks what a run keeps, unlocks and generates, first in the miniature game and at the end with
 * the shipped managers. A second Launch or Boot inside a test stands for closing the game and
 * starting it again, so whatever is still there came from the saves. The mission generator is held
 * against MissionDraws, which repeats its random draws from the same seed. Other tests feed faulty
 * content to the Check methods and compare the messages they collect.
 */
#include "data/data_test.h"
#include "data/definitions/section_data.h"
#include "data/state/progress_utils.h"
#include "engine/storage/json.h"
#include "stage/objectives/objective.h"

#include <set>

namespace tt {
namespace {

using enum CampaignType;
using testing::Contains, testing::ElementsAre, testing::HasSubstr;

TEST_F(DataTest, WinningStagesOpensStagesModesAndCampaigns) {
    Launch();
    // In the miniature, Rampage's stage 1 opens the Mission mode and its stage 2 sets the first of
    // Gaia's two flags.
    for (int stage = 0; stage < 3; ++stage) WinStage(Rampage, stage);
    // Three of four stages are done: 3 / 4 is 75 percent.
    EXPECT_EQ(ProgressUtils::CalculateProgress(Rampage), 75);
    // Gaia has two flags, and only the one from Rampage is set so far.
    EXPECT_EQ(runtime->GetCampaignUnlockProgress(Gaia), 1);
    runtime->SetLastestCampaignType(Hunter);
    // Gaia would follow Hunter, but with one flag missing the way leads to Rampage's first stage.
    runtime->SetStageOtherFaction();
    EXPECT_EQ(runtime->currentStageInfo, runtime->StagesOf(Rampage)[0]) << "Gaia is still closed";

    // Hunter's stage 2 sets the second flag, which opens Gaia.
    WinStage(Hunter, 2);
    WinStage(Hunter, 3);
    // Having won the last of Hunter's four stages is not enough: it counts as final only once the
    // menu branch is Campaign.
    EXPECT_FALSE(runtime->IsFinalStage());
    runtime->SetLatestBranchSelect(MenuBranch::Campaign);
    EXPECT_TRUE(runtime->IsFinalStage());

    // The next two checks read a new run, so they hold only if the wins were saved.
    Launch();
    // The fourth stage was never played; winning the third opened it.
    EXPECT_EQ(Progress(Rampage), "DDDo");
    EXPECT_TRUE(runtime->IsModeUnlock(GameMode::Mission) && runtime->IsCampaignUnlock(Gaia));
}

TEST_F(DataTest, GoingOnToTheNextCampaignBringsItsOwnCharacterInItsLatestCostume) {
    Launch();
    Characters& hunter = *roster->GetInfo(2);
    // One prefab for each of the three costumes. The character owns costumes 0 and 2, so the
    // latest is Golden, and Striped is passed over.
    hunter.prefabCharacter = {Spawn("name: Plain"), Spawn("name: Striped"), Spawn("name: Golden")};
    // No campaign has been set since the launch, and going on leads to Hunter. The character is
    // chosen in a second step, which needs the new campaign to be in place.
    runtime->SetStageOtherFaction();
    runtime->SetCharacterOtherCampaignType();
    EXPECT_EQ(runtime->currentStageInfo, runtime->StagesOf(Hunter)[0]);
    // The miniature's roster gives character 2 to Hunter.
    EXPECT_EQ(roster->CurrentCharacterPlayerEquip(), 2);
    EXPECT_EQ(runtime->PlayerCharacter()->Name(), "Golden");
    EXPECT_EQ(runtime->players.at(0)->currentCharacter, roster->GetInfo(2));
}

TEST_F(DataTest, SettingsStartAtTheirDefaultsAndOutliveTheRun) {
    // Settings do not need the content database, so Boot is enough here.
    Boot();
    EXPECT_TRUE(runtime->isCamShakeOn);
    EXPECT_FALSE(runtime->isControllerStatic || runtime->IsRidazOpened());
    runtime->isCamShakeOn = false;
    // The camera shake and the controller setting each have a save call of their own, while the
    // Ridaz flag goes out with the user data.
    runtime->SaveCamShake();
    runtime->isControllerStatic = true;
    runtime->SaveControllerStatic();
    runtime->SetIsRidazOpened(true);
    runtime->SaveUserData();
    runtime->SetScreenType(ScreenType::LandscapeSplit);
    // No save call follows the screen type; setting it has to be enough by the end of this frame.
    Frame();

    Boot();
    // The screen type is loaded on request, while the other settings are expected to be there
    // after Boot.
    runtime->LoadScreenType();
    EXPECT_FALSE(runtime->isCamShakeOn);
    EXPECT_TRUE(runtime->isControllerStatic && runtime->IsRidazOpened());
    EXPECT_EQ(runtime->GetScreenType(), ScreenType::LandscapeSplit);
}

TEST_F(DataTest, StageDataGoesToTheEntryThatAskedForIt) {
    Launch();
    const StageList& stages = runtime->StagesOf(Rampage);
    // This entry holds only an address, so its data has to be loaded first, and the game's time
    // stands still meanwhile.
    runtime->SetStage(stages[1]);
    EXPECT_EQ(Time::Scale(), 0);
    // Asked for before the first load is done. Both results must still reach their own entries:
    // Medium goes to stage 1 and Hard to stage 2, and the run takes the one asked for last.
    runtime->SetStage(stages[2]);
    // The checks below follow the stage pointers, so the test stops here if the loads do not
    // finish.
    ASSERT_TRUE(RunUntil([&] { return !runtime->IsStageLoading(); }, 1));
    EXPECT_EQ(stages[1]->stage->difficultyCampaign, Difficulty::Medium);
    EXPECT_EQ(runtime->CurrentStageData(), stages[2]->stage);
    EXPECT_EQ(runtime->CurrentDifficulty, Difficulty::Hard);
    EXPECT_EQ(Time::Scale(), 1);

    // The address test/nowhere has no scene, so this load fails. The data of the stage before must
    // be let go all the same.
    runtime->SetStage(stages[3]);
    Run(0.2f);
    EXPECT_FALSE(stages[2]->stage);
    EXPECT_FALSE(Scenes::IsLoaded("test/third"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("No stage data")));
    // A failed load must start time again too, or the game would stand still for good.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DataTest, TheMenuLoadsContentAnnouncesItAndReopensTheStageMap) {
    AddContent("scenes/test/content", "children: {Database: {extends: test/database}}");
    // This menu brings managers of its own, though Boot has already made some. Listener starts
    // switched off and Blocker on, and a finished load has to turn both round.
    AddContent("scenes/menu", R"(
children:
  Managers: {extends: test/managers}
  Blocker: {}
  Listener: {active: false}
  Loader:
    ContentClassHelper: {OnDataLoaded: {to: $Listener, call: SetActive, with: true}}
    ContentExtensionLoader: {contentDatabaseSceneExtensionName: test/content, blockers: $Blocker, contentClassHelpers: .}
)");
    Boot();
    Frame();
    const auto visit = [&] {
        Scenes::Load("Menu");
        Run(0.5f);
        EXPECT_TRUE(Scenes::Find("Listener"));
        EXPECT_FALSE(Scenes::Find("Blocker"));
    };
    visit();
    // Daily missions are there after the first visit, without any call from the test to load them.
    EXPECT_TRUE(runtime->GetCurrentDailyStage(0));

    runtime->SetLatestBranchSelect(MenuBranch::Campaign);
    runtime->SetLastestCampaignType(Hunter);
    // This listener stands for one left over from a match; the next visit to the menu has to
    // remove it.
    runtime->OnEnemyMobsRegistered.Add(saves.TryGet(), [] {});
    visit();
    // Inactive objects are counted as well, so a second runtime from the menu's managers could not
    // hide by being switched off.
    EXPECT_THAT(Scenes::FindAll<RuntimeData>(Inactive::Include), ElementsAre(runtime));
    // The last branch was Campaign and the last campaign Hunter, so the menu opens again on
    // Hunter's stages.
    EXPECT_EQ(runtime->LastestCampaignPanelType(), CampaignPanelType::HunterStage);
    EXPECT_FALSE(runtime->OnEnemyMobsRegistered.HasListeners());
}

TEST_F(DataTest, LockedPicksFallBackToWhatThePlayerOwns) {
    Launch();
    const auto pick = [&] {
        return std::pair(roster->CurrentCharacterPlayerEquip(), roster->CurrentCostumePlayerEquip());
    };
    roster->CheckingCharacterUnlock(MenuBranch::Campaign, Hunter, DinoSide::Player, false);
    // Hunter's character is 2, and the highest costume it owns is 2.
    EXPECT_EQ(pick(), std::pair(2, 2));
    // Costume 1 is not owned. In Versus the pick falls back to the first costume, 0, where the
    // campaign above came to the highest.
    roster->SetCurrentCostumePlayerEquip(1);
    roster->CheckingCharacterUnlock(MenuBranch::Versus, Hunter, DinoSide::Player, false);
    EXPECT_EQ(pick(), std::pair(2, 0));

    // Character 3 is a Dominator: it can be played on the enemy's side, which the last argument
    // stands for, but not on the player's.
    EXPECT_TRUE(roster->IsSelectedCostumePlayable(3, 0, true));
    EXPECT_FALSE(roster->IsSelectedCostumePlayable(3, 0, false));

    // A second person's panel mends its own side only.
    roster->UpdateCharacterIndex(4, 0, false);
    roster->UpdateCharacterIndex(1, 0, true);
    // The enemy's character 1 has no costume unlocked and is replaced by character 2. The player's
    // character 4 is locked too, and stays.
    EXPECT_EQ(roster->UpdateCharacterAvailable(DinoSide::Enemy, false, false)->character, roster->GetInfo(2));
    EXPECT_EQ(pick(), std::pair(4, 0));
}

TEST_F(DataTest, ACostumeBeyondTheLastBringsTheHighestOwnedOrElseTheFirst) {
    Launch();
    const auto side = [&](bool isEnemy) {
        return isEnemy ? std::pair(roster->CurrentCharacterEnemyEquip(), roster->CurrentCostumeEnemyEquip())
                       : std::pair(roster->CurrentCharacterPlayerEquip(), roster->CurrentCostumePlayerEquip());
    };
    std::vector<int> costumesHeard;
    // Listens to the player's costume only, so that the end of the test can show that the enemy's
    // rounds did not touch it.
    roster->OnPlayerCostumeIndexChanged.Add(&*roster, [&](int costume) { costumesHeard.push_back(costume); });
    // Character 2 owns costumes 0 and 2 of three; character 1 owns none.
    const std::tuple<int, bool, bool, std::pair<int, int>> cases[] = {
        {2, false, true, {2, 2}},
        {2, true, true, {2, 2}},
        {1, false, false, {1, 0}},
        {1, true, false, {1, 0}},
    };
    for (const auto& [character, isEnemy, playable, choice] : cases) {
        SCOPED_TRACE(testing::Message() << character << (isEnemy ? " for the enemy" : " for the player"));
        // Each round starts from character 0 in costume 1, so the expected choice always differs
        // from the start.
        roster->UpdateCharacterIndex(0, 1, isEnemy);
        // The miniature has no costume 99. The call does more than answer: it also moves the
        // side's pick to the costume it fell back to.
        EXPECT_EQ(roster->IsSelectedCostumePlayable(character, 99, isEnemy), playable);
        EXPECT_EQ(side(isEnemy), choice);
    }
    // The first round gives 1 and then 2, the third 1 and then 0. The two rounds for the enemy add
    // nothing.
    EXPECT_THAT(costumesHeard, ElementsAre(1, 2, 1, 0));
}

TEST_F(DataTest, AnArenaBringsOneOfItsOwnVersusStages) {
    Launch();
    // Stage 6 already belongs to Desert and stays. Stage 1 does not and gives way to 2, and for
    // Ashes 4 gives way to 8.
    for (const auto& [arena, before, after] :
         {std::tuple(BGArena::Desert, 6, 6), {BGArena::Desert, 1, 2}, {BGArena::Ashes, 4, 8}}) {
        roster->SetVersusStageIndex(before);
        roster->SetArenaSelected(arena);
        // The stage is read only after the choice has had some time to take effect.
        Run(0.4f);
        EXPECT_EQ(roster->VersusStageIndex(), after);
    }
    // The choice is kept as soon as it is made, also when nothing is played before the game is closed.
    roster->SetVersusStageIndex(8);
    roster->SetArenaSelected(BGArena::Desert);
    roster->SetVersusStageIndex(6);
    Launch();
    EXPECT_EQ(roster->ArenaSelected(), BGArena::Desert);
    EXPECT_EQ(roster->VersusStageIndex(), 6);
}

TEST_F(DataTest, MissionAmountsFollowDifficultyAndLength) {
    using enum ObjectiveModeType;
    using enum Difficulty;
    const Ref<MissionStageInfo> generator = Content::Load<MissionStageInfo>("test/missions");
    // Each case gives the mode, the difficulty, the number of sections and all the amounts that
    // may come up. Hunt in one section gives 1 to 3 on Easy and twice that on Hard, 2, 4 or 6;
    // Survive in three sections gives a single number for each difficulty.
    const std::tuple<ObjectiveModeType, Difficulty, int, std::set<int>> cases[] = {
        {Hunt, Easy, 1, {1, 2, 3}},       {Hunt, Hard, 1, {2, 4, 6}},  {Survive, Medium, 3, {56}},
        {Survive, Hard, 3, {67}},         {Survive, Ultra, 3, {45}},   {Escape, Medium, 1, {6}},
        {DestroyBase, Medium, 3, {4999}}, {DefendBase, Hard, 2, {67}}, {TakeDown, Hard, 3, {2}}};
    for (const auto& [mode, level, sections, expected] : cases) {
        std::set<int> amounts;
        // Hunt's amount is drawn at random, so many sections are made to bring up each value; a
        // mode with one value must give it all sixty times.
        for (int draw = 0; draw < 60; ++draw) {
            const auto section = generator->FillSectionData(level, mode, {EnemyType::Carnivore}, sections, true);
            const int amount = section->info.variableAmount;
            amounts.insert(amount);
            // The goal asks for what its caption says: so many seconds, or so many enemies.
            const Objective& goal = *section->winObjectives.at(0);
            // Only the field that the condition uses may carry the amount. The other has to stay
            // 0, or the goal would ask for two things.
            EXPECT_EQ(goal.time, goal.condition == ObjectiveCondition::Time ? amount : 0) << EnumName(mode);
            EXPECT_EQ(goal.unitCount, goal.condition == ObjectiveCondition::UnitCount ? amount : 0) << EnumName(mode);
            // On Hard a TakeDown asks for 2 units. The table has one TakeDown target for
            // Carnivore, so it comes twice.
            EXPECT_EQ(section->unitToDefeat.size(), mode == TakeDown ? 2 : 0);
            // The comparison counts as 1 or 0: a defended base has one unit to protect and one way
            // to lose, and the other modes have neither.
            EXPECT_EQ(section->unitToProtect.size(), mode == DefendBase);
            EXPECT_EQ(section->loseObjectives.size(), mode == DefendBase);
        }
        // Compares whole sets, so a value that never came up fails just as one that should not
        // have.
        EXPECT_EQ(amounts, expected) << EnumName(mode);
    }
}

TEST_F(DataTest, ADuelComesOnceAndLastAgainstTheStagesKindOfDinosaur) {
    const Ref<MissionStageInfo> generator = Content::Load<MissionStageInfo>("test/missions");
    generator->SetDifficulty(Difficulty::Hard);
    for (int draw = 0; draw < 40; ++draw) {
        generator->GenerateMissionByMode(ActiveMissionType::Duel);
        const StageData& stage = *generator->CurrentStageData();
        const SectionData& last = *stage.sections.back();
        // The miniature has Duel targets for Carnivore and Herbivore only, so a stage led by Human
        // would have no opponent.
        ASSERT_NE(stage.enemyTypes.at(0), EnemyType::Human);
        // The opponent comes from the group of the stage's first kind: test/biter for Carnivore,
        // test/grazer for Herbivore.
        EXPECT_EQ(last.info.bosName, stage.enemyTypes[0] == EnemyType::Carnivore ? "Biter" : "Grazer");
        EXPECT_TRUE(last.isPrimaryMission && !last.UseSpawner());
        // Duel is also among the modes its template may draw for other places. A single section
        // without a spawner shows that such a draw adds no second duel.
        EXPECT_EQ(std::ranges::count(stage.sections, false, [](auto section) { return section->UseSpawner(); }), 1);
    }
}

/// The generator's draws, made anew in the order that a mission is built in, against the miniature's tables: a
/// stage, its enemy kinds and the template of a daily mission, the number of sections and the place of the primary
/// one, a mode for every other place (and one more before a finale, which decides nothing), and in each section its
/// chunk, its count and one target from each group that fits.
class MissionDraws {
public:
    using Mode = ObjectiveModeType;
    using Modes = std::vector<std::string_view>;

    // Keeps a reference, so the generator has to outlive this object.
    explicit MissionDraws(const MissionStageInfo& generator) : _generator(generator) {}

    // Returns the modes in section order. Each call goes on in the same stream, so calls have to
    // come in the order in which the generator makes its missions.
    Modes Make(Mode primary, Difficulty level, bool isDaily) {
        std::vector<EnemyType> kinds;
        // The result is not used, but the number must be taken, or each later draw would be one
        // off.
        _rng.Range(0, 4);
        // The upper bound is left out, so this is one or two draws. A first Human is drawn again
        // from the other two kinds, and a second draw counts only if it is Human. Human, then
        // Herbivore, then Human gives {Herbivore, Human}; Carnivore, then Herbivore gives
        // {Carnivore}.
        for (int draws = _rng.Range(1, 3); draws > 0; --draws) {
            const auto kind = static_cast<EnemyType>(_rng.Range(0, 3));
            if (kinds.empty())
                kinds.push_back(kind == EnemyType::Human ? EnemyType(_rng.Range(0, 2)) : kind);
            else if (kind == EnemyType::Human)
                kinds.push_back(kind);
        }
        const std::vector<StageDataMission>& templates = _generator.StageDatas();
        // Counts on a template for the mode being there, since the end of the list is not checked
        // for.
        auto shape = std::ranges::find(templates, primary, &StageDataMission::primaryMissionType);
        if (isDaily) {
            // One to ten draws are made and the last decides. The mode passed in is replaced by
            // that of the drawn template, so for a daily mission it has no effect.
            for (int draws = _rng.Range(1, 11); draws > 0; --draws) shape = templates.begin() + _rng.Range(0, 7);
            primary = shape->primaryMissionType;
        }
        const int max = shape->maxSectionNum;
        // Only Medium draws a number here. With a maximum of 3 and a minimum of 1 it would be
        // Range(2, 4), so 2 or 3 sections; Hard takes the maximum and the other levels take 1.
        const int count = level == Difficulty::Hard     ? max
                          : level == Difficulty::Medium ? _rng.Range(shape->minSectionNum + (max > 1), max + 1)
                                                        : 1;
        // Drawn for a finale too, although its primary section goes last whatever the number says.
        const int place = _rng.Range(0, count);
        const bool isFinale = primary != Mode::Hunt && primary != Mode::TakeDown && primary != Mode::Survive;
        Modes modes;
        for (int i = 0; i < count; ++i) {
            if (!isFinale && i == place) {
                Fill(modes, primary, level, kinds);
                continue;
            }
            // Has to stay above the break: at a finale's last place the number is taken and the
            // mode is dropped.
            const Mode drawn = shape->possibleMissionType.at(_rng.Range(0, std::ssize(shape->possibleMissionType)));
            if (isFinale && i == count - 1) break;
            // A mode equal to the primary is left out unless it is Hunt or TakeDown, so a mission
            // may end up shorter than count. A Duel with three places that draws Duel and then
            // Hunt becomes Hunt, Duel.
            if (drawn != primary || primary == Mode::Hunt || primary == Mode::TakeDown)
                Fill(modes, drawn, level, kinds);
        }
        if (isFinale) Fill(modes, primary, level, kinds);
        return modes;
    }

    /// The next number of a stream that has made the draws above.
    float Next() { return _rng.Value(); }

private:
    // Adds the mode and takes the numbers that its section uses up. The order is chunk, amount,
    // targets, and a change to it would shift everything that follows.
    void Fill(Modes& modes, Mode mode, Difficulty level, const std::vector<EnemyType>& kinds) {
        modes.push_back(EnumName(mode));
        _rng.Range(0, 1);  // the miniature's one chunk
        // Only Hunt and TakeDown draw their amounts; the other modes take no number here.
        if (mode == Mode::Hunt) _rng.Range(5, 11);
        if (mode == Mode::TakeDown) _rng.Range(1, 3);
        // Takes one number for each matching group, even where the group has a single target. A
        // Duel on Hard against {Herbivore, Human} takes one, for the Herbivore group, as Human
        // groups do not count.
        for (const SpecificUnitGroup& group : _generator.SpecificUnitGroups()) {
            const bool fits = group.modeType == mode && group.enemyType != EnemyType::Human &&
                              std::ranges::count(kinds, group.enemyType) > 0;
            for (const Difficulty entry : group.difficulty) {
                if (fits && entry == level) _rng.Range(0, std::ssize(group.targetObjects));
            }
        }
    }

    const MissionStageInfo& _generator;
    // Starts from the world's seed, so the two streams agree only as long as nothing but the
    // generator draws from the world's.
    Rng _rng{World::Settings().seed};
};

TEST_F(DataTest, AMissionMakesItsDrawsInOneOrder) {
    using enum ObjectiveModeType;
    const Ref<MissionStageInfo> generator = Content::Load<MissionStageInfo>("test/missions");
    MissionDraws expected(*generator);
    const auto modesOf = [](const StageData& stage) {
        MissionDraws::Modes modes;
        for (const Ref<SectionData>& section : stage.sections) {
            modes.push_back(EnumName(section->winObjectives.at(0)->objectiveName));
        }
        return modes;
    };
    for (int round = 0; round < 12; ++round) {
        for (const auto& [mode, name] : kEnumerators<ObjectiveModeType>) {
            // Runs through the levels 1 to 3, shifted by one each round, so each mode meets all
            // three. In round 0, mode 0 gets 1, mode 2 gets 3 and mode 3 gets 1 again.
            const auto level = static_cast<Difficulty>(1 + (round + static_cast<int>(mode)) % 3);
            generator->SetDifficulty(level);
            // The five daily missions come first in ActiveMissionType, so the free ones start at 5
            // and follow the order of the modes.
            generator->GenerateMissionByMode(static_cast<ActiveMissionType>(static_cast<int>(mode) + 5));
            EXPECT_EQ(modesOf(*generator->CurrentStageData()), expected.Make(mode, level, false))
                << name << " at " << EnumName(level);
        }
        const Ref<StageData> daily = generator->GenerateDailyMission(ActiveMissionType::WorldDominion);
        EXPECT_EQ(modesOf(*daily), expected.Make(Hunt, Difficulty::Medium, true)) << "daily mission " << round;
        // Modes can agree by chance after a draw too many or too few, but the next raw number
        // hardly can. Both sides take one, so the streams stay level. The test stops here because
        // each later round would be off as well.
        ASSERT_EQ(Random::Value(), expected.Next()) << "the draws parted in round " << round;
    }
}

TEST_F(DataTest, ADailyStageSurvivesItsSavedForm) {
    Launch();
    for (int draw = 0; draw < 40; ++draw) {
        // The stages are random, so many are tried to send different shapes through the
        // conversion.
        const Shared<DailyStage> saved = runtime->GenerateDailyStage(ActiveMissionType::DeepFang, true, true, true);
        // Goes through text and back, as a save would, and then builds the stage from what was
        // read.
        const Ref<StageData> stage = runtime->ConvertDailyData(*FromJson<DailyStage>(ToJson(*saved)));
        EXPECT_TRUE(stage->canGetDNA);
        // Turning the stage back must give the same saved form. Comparing the text covers all the
        // fields that are written, with no list of them to keep up here.
        EXPECT_EQ(ToJson(*runtime->ConvertDailyData(stage, saved->missionIndex, true, true, true)), ToJson(*saved));
    }
}

TEST_F(DataTest, ContentRulesNameWhatIsMissing) {
    // Puts the miniature's managers under the usual path, so that whatever loads them by that name
    // during the checks gets these.
    AddContent("app/managers", "extends: test/managers");
    Problems problems;
    Content::Load<MissionStageInfo>("test/missions")->Check(problems);
    Content::Load<ContentDatabase>("test/database")->Check(problems);
    // The spawner entries are for Medium only, TakeDown has a group for Carnivore alone, and
    // Hunter's stage 1 is an empty entry.
    EXPECT_THAT(problems.found, testing::IsSupersetOf({"no spawner entry for Human at Hard",
                                                       "TakeDown needs exactly one target group for Herbivore at Easy",
                                                       "Hunter stage 1 needs a stageDataAddress"}));
    EXPECT_THAT(problems.found, Contains(HasSubstr("Hunter stage 1: ")));
    // Duel has a group for both kinds at each level, and Rampage's four entries each have a stage
    // or an address, so neither may be complained about.
    EXPECT_THAT(problems.found,
                testing::Not(Contains(testing::AnyOf(HasSubstr("Duel"), testing::StartsWith("Rampage")))));
}

TEST_F(DataTest, ContentRulesRefuseASectionThatCannotBeBuilt) {
    AddContent("test/not_a_chunk", "{}");
    const std::pair<const char*, const char*> cases[] = {
        {"", "needs a chunk"},
        {", chunk: [chunks/clearing, test/not_a_chunk]", "every chunk needs a ChunkData on its root"},
        {", chunk: chunks/clearing, useSpawner: true", "useSpawner needs spawnerSetDatas"},
        {", chunk: chunks/clearing, unitToProtect: enemies/nipper",
         "unitToProtect needs a SpecificUnit lose objective"},
    };
    for (int index = 0; const auto& [fields, mistake] : cases) {
        const std::string name = fmt::format("test/section_{}", index++);
        // The fields begin with their own comma, so the first case, with none, becomes {type:
        // SectionData}.
        AddContent(name, fmt::format("{{type: SectionData{}}}", fields));
        Problems problems;
        Content::Load<SectionData>(name)->Check(problems);
        // Each case breaks one rule, and no second message may come with it.
        EXPECT_THAT(problems.found, testing::ElementsAre(mistake)) << fields;
    }
}

// Every campaign keeps the statuses of its stages, and each holds the stages that are open from the start.
TEST_F(WorldTest, TheStagesStatusesAreRefusedForACampaignWithoutThemOrWithoutAnOpenStage) {
    Problems problems;
    Spawn(
        "ContentStatus: {initiallyUnlockedStages: [1], stageStatusDatas: [{campaignType: Rampage, stageStatuses: "
        "[{}, {}]}, {campaignType: Hunter, stageStatuses: [{}]}, {campaignType: Gaia}, {campaignType: Titan}]}")
        ->Get<ContentStatus>()
        ->Check(problems);
    // Stage 1 has to be open from the start, and counting begins at 0. Rampage's two stages reach
    // that far and Hunter's one does not. Gaia and Titan have an entry without stages; Dominator
    // has no entry at all and so gets both messages.
    EXPECT_THAT(problems.found, ElementsAre("Hunter has no stage 1", "Gaia has no stage 1", "Titan has no stage 1",
                                            "Dominator has no statuses", "Dominator has no stage 1"));
}

// A fighter of the roster lists one of each thing for each of its costumes; the check names each list that is short.
TEST_F(WorldTest, ARosterEntryIsRefusedForEachListThatDoesNotMatchItsCostumes) {
    // The messages for a fighter whose costumeAmount is lowered to 2 while its lists still have
    // three entries each.
    const std::vector<std::string> everyList = {
        "charactersInfo needs 2 entries",        "prefabCharacter needs 2 entries",
        "characterUnlockStages needs 2 entries", "prefabCharacterVisual needs 2 entries",
        "costumeDisplays needs 2 entries",       "costumeStarDisplay needs 2 entries"};
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"costumeDisplays: [art/creatures/sauropod#figure]", {"costumeDisplays needs 3 entries"}},
        {"charactersInfo: []", {"charactersInfo needs 3 entries"}},
        {"costumeAmount: 2", everyList},
        {"isRidaz: true", {"the secret character is a Dominator"}},
        {"characterLogo: {logoImage: null}", {"characterLogo needs a logoBase and a logoImage"}},
    };
    for (int index = 0; const auto& [fields, mistakes] : cases) {
        const std::string name = fmt::format("test/fighter_{}", index++);
        // The fields are laid over a shipped fighter, so anything reported comes from the one
        // field that the case changes.
        AddContent(name, fmt::format("{{extends: fighters/sauropod/character, {}}}", fields));
        Problems problems;
        Content::Load<Characters>(name)->Check(problems);
        // The order counts as well: the lists are reported in the order in which everyList names
        // them.
        EXPECT_EQ(problems.found, mistakes) << fields;
    }
}

TEST_F(WorldTest, TheShippedManagersStartFromAnEmptyDataFolder) {
    Spawn("extends: app/managers");
    Scenes::Load("Content Database Expansion");
    Run(0.1f);
    // The database comes with the scene, not with the managers, and has to find its way to the
    // runtime by itself.
    EXPECT_TRUE(RuntimeData::Instance()->contentDatabase);
    // The test never saves, so the campaign's file must have been written by the start itself.
    EXPECT_TRUE(SaveSystem::CheckByPath(SaveSystem::SAVE_CAMPAIGN));
}

}  // namespace
}  // namespace tt
