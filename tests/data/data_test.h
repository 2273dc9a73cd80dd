/*
 * Holds a miniature game as YAML by path, and a fixture that registers it, starts it and plays
 * wins in it. Boot brings up the managers, EnterMenu adds the content database and reads the saves
 * against it, and Launch does one after the other. Until Boot has run, runtime, roster and saves
 * are empty, and the daily missions need EnterMenu as well. WinStage changes the run's state and
 * saves it, so a later Launch shows what was kept.
 */
#pragma once

#include "data/saves/save_handler.h"
#include "data/saves/save_system.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/storage/clock.h"
#include "support/world_test.h"

namespace tt {

/// A small whole game: five characters, four stages in each campaign, and mission tables for every mode.
inline const std::map<std::string, std::string> kMiniatureGame{
    {"test/managers", R"(
children:
  Runtime:
    RuntimeData:
      stageStatuses: .
      unlockModeDatas: [{gameMode: Campaign, unlock: true}, {gameMode: Versus, unlock: true}, {gameMode: Mission, unlock: false}]
      unlockCampaignDatas:
        - {campaignType: Rampage, unlock: true}
        - {campaignType: Hunter, unlock: true}
        - {campaignType: Gaia, unlock: [false, false]}
        - {campaignType: Titan, unlock: false}
        - {campaignType: Dominator, unlock: false}
    ContentStatus:
      initiallyUnlockedStages: 0
      stageStatusDatas:
        - {campaignType: Rampage, stageStatuses: &four [{}, {}, {}, {}]}
        - {campaignType: Hunter, stageStatuses: *four}
        - {campaignType: Gaia, stageStatuses: *four}
        - {campaignType: Titan, stageStatuses: *four}
        - {campaignType: Dominator, stageStatuses: *four}
  Roster:
    CharacterSelection:
      characterDatabase: [test/hero, {characterIndexing: 1}, {characterIndexing: 2}, {characterIndexing: 3, isDominator: true}, test/dna]
      dominatorCharactersIndex: 3
      campaignCharacterIndexs: [{type: Rampage, characters: 0}, {type: Hunter, characters: 2}, {type: Gaia, characters: 1}]
      initialleUnlockedCharacters: {characterIndex: 2, areCostumesUnlocked: [true, false, true]}
  Saves: {SaveHandler: {}}
)"},
    {"test/hero", "{type: Characters, characterIndexing: 0}"},
    {"test/dna", "{type: Characters, characterIndexing: 4, isUnlockByDna: true}"},
    {"test/chunk", "ChunkData: {canUsedOnGameModes: [Hunt, TakeDown, Survive, Duel, DestroyBase, DefendBase, Escape]}"},
    {"test/other_chunk", "extends: test/chunk"},
    {"test/grazer", "UnitBase: {unitData: {unitName: Grazer}}"},
    {"test/biter", "UnitBase: {unitData: {unitName: Biter}}"},
    {"test/missions", R"(
type: MissionStageInfo
missions:
  - {dailyRewardType: Dna, maxCollectedProgress: 5, unlockedCharacter: test/dna}
  - {dailyRewardType: Dna}
  - {dailyRewardType: Dna}
  - {dailyRewardType: Dna}
  - {dailyRewardType: Token}
  - {missionType: Free, modeType: Hunt}
  - {missionType: Free, modeType: TakeDown}
  - {missionType: Free, modeType: Survive}
  - {missionType: Free, modeType: Duel}
  - {missionType: Free, modeType: DestroyBase}
  - {missionType: Free, modeType: DefendBase}
  - {missionType: Free, modeType: Escape}
stageDatas:
  - {primaryMissionType: Hunt, possibleMissionType: [Hunt, Duel], maxSectionNum: 3}
  - {primaryMissionType: TakeDown, possibleMissionType: Hunt, maxSectionNum: 3}
  - {primaryMissionType: Survive, possibleMissionType: Hunt, maxSectionNum: 3}
  - {primaryMissionType: Duel, possibleMissionType: [Hunt, Duel], maxSectionNum: 3}
  - {primaryMissionType: DestroyBase, possibleMissionType: Hunt, maxSectionNum: 3}
  - {primaryMissionType: DefendBase, possibleMissionType: Hunt, maxSectionNum: 3}
  - {primaryMissionType: Escape, possibleMissionType: Hunt, maxSectionNum: 3}
missionSpawnerSetDatas:
  - {type: Carnivore, difficulty: Medium, spawnerSetDatas: [{}]}
  - {type: Herbivore, difficulty: Medium, spawnerSetDatas: [{}, {}]}
  - {type: Human, difficulty: Medium, spawnerSetDatas: [{}]}
chunksData: {canUseIn: [Hunt, TakeDown, Survive, Duel, DestroyBase, DefendBase, Escape], chunk: [test/chunk, test/other_chunk]}
specificUnitGroups:
  - {modeType: TakeDown, enemyType: Carnivore, difficulty: &all [Easy, Medium, Hard], targetObjects: test/biter}
  - {modeType: Duel, enemyType: Carnivore, difficulty: *all, targetObjects: test/biter}
  - {modeType: Duel, enemyType: Herbivore, difficulty: *all, targetObjects: test/grazer}
  - {modeType: DefendBase, enemyType: Carnivore, difficulty: *all, targetObjects: test/grazer}
)"},
    {"test/database", R"(
ContentDatabase:
  missionStageInfo: test/missions
  campaignStageInfos:
    - type: Rampage
      stageInfos:
        - {stage: {difficultyCampaign: Easy, playTutorial: true}, useUnlockCharacter: true, unlockCharacter: {character: test/hero, costumeIndex: 1}}
        - {stageDataAddress: test/second, useUnlockMode: true, unlockMode: {gameMode: Mission}}
        - {stageDataAddress: test/third, useUnlockCampaign: true, unlockCampaign: {type: Gaia}}
        - {stageDataAddress: test/nowhere}
    - {type: Hunter, stageInfos: [{stage: {}}, {}, {useUnlockCampaign: true, unlockCampaign: {type: Gaia, unlockIndex: 1}}, {}]}
    - {type: Dominator, stageInfos: [{stage: {}}, {}, {}, {}]}
ContentDatabaseLoader: {contentDatabase: .}
)"},
    {"scenes/test/second", "children: {Data: {StageDataAddressable: {stageData: {difficultyCampaign: Medium}}}}"},
    {"scenes/test/third", "children: {Data: {StageDataAddressable: {stageData: {difficultyCampaign: Hard}}}}"},
};

// Each test gets the miniature registered but not running; it calls Boot or Launch itself, or
// loads a single table such as test/missions without any managers.
class DataTest : public WorldTest {
protected:
    DataTest() {
        for (const auto& [path, yaml] : kMiniatureGame) AddContent(path, yaml);
        // The clock reads the member at each call, so a test moves time by assigning to now.
        World::Settings().clock = [this] { return now; };
        SaveSystem::Initialize();
    }

    /// A new run as far as the loading screen.
    void Boot() {
        // The relaunch has to come first: it ends the old run, and the managers made after it
        // belong to the new one.
        Relaunch();
        Instantiate(Content::Load<Object>("test/managers"));
        // The three are looked up again at each boot, so that after a second one they point to the
        // new run's objects.
        runtime = RuntimeData::Instance();
        roster = CharacterSelection::Instance();
        saves = SaveHandler::Instance();
    }

    /// The content database arrives, and the saves are read against it.
    void EnterMenu() {
        Instantiate(Content::Load<Object>("test/database"));
        // The frame gives the database's loader a chance to run before the saves are read.
        Frame();
        saves->Load();
        saves->LoadDaily();
        // This comes last so that it works on the flags as loaded and not on the managers'
        // defaults.
        runtime->ValidateCampaignUnlock();
    }

    void Launch() {
        Boot();
        EnterMenu();
    }

    /// A match, during which the content database is gone.
    void WinStage(CampaignType campaign, int index) {
        // After a first win the database is already gone, so the check lets a test win several
        // stages in a row. From then on StagesOf has to answer without it.
        if (runtime->contentDatabase) DestroyNow(runtime->contentDatabase->Owner());
        runtime->SetLastestCampaignType(campaign);
        // The index counts from 0 and runs to 3 in the miniature; at() refuses anything beyond.
        runtime->currentStageInfo = runtime->StagesOf(campaign).at(index);
        // These calls take the place of a match's end. They work on the campaign and stage set
        // just above, and the save follows them so that what they open is written too.
        runtime->UnlockedNewCharacter();
        runtime->UnlockedNextStage();
        runtime->IndividualCampaignCheck();
        saves->Save();
    }

    // The position is the place in the list of daily missions, from 0. The reward call is not told
    // which mission was won, so both the position and the type have to be set before it. Unlike
    // WinStage, this leaves the database in place and does not save.
    void WinDaily(int position) {
        runtime->MissionGenerator()->SetCurrentDailyMissionIndex(position);
        runtime->MissionGenerator()->SetCurrentActiveMissionType(Daily(position).missionIndex);
        runtime->GetDnaOrTokenReward(true, 1, false);
    }

    // Returns the run's own entry, so a change to it counts. It needs a daily mission at that
    // position, which is there only after EnterMenu.
    DailyStage& Daily(int position) { return *runtime->GetCurrentDailyStage(position); }
    // The flags, one for each costume, are returned as a copy, so a test can keep them and compare
    // after a win.
    std::vector<bool> Costumes(int character) { return roster->GetInfo(character)->isCharacterStatus; }

    /// A letter for each stage: done, open or locked.
    std::string Progress(CampaignType campaign) {
        std::string letters;
        for (const Shared<StageStatus>& status : runtime->stageStatuses->GetStageStatuseDatas(campaign)) {
            // Done is asked first, so a stage that is both done and unlocked counts as done. Three
            // wins that open a fourth stage read DDDo.
            letters += status->hasDone ? 'D' : status->isUnlocked ? 'o' : '-';
        }
        return letters;
    }

    // One minute before midnight on the last day of a month, so a single minute more changes the
    // day and the month together.
    LocalTime now = *Clock::FromCalendar({2027, 1, 31, 23, 59, 0});
    Ref<RuntimeData> runtime;
    Ref<CharacterSelection> roster;
    Ref<SaveHandler> saves;
};

}  // namespace tt
