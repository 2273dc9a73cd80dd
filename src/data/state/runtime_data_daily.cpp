/*
 * Keeps the list of daily missions, turns generated stages into saved records and back, and books
 * the DNA and token rewards earned on them. Progress lives in two places: the saved stages in
 * dailyMission and the slots held by _missionGenerator. ValidateActiveMission copies it from the
 * save to the slots, and ConvertDailyData reads it from the slots when it builds a new record.
 * Reward calls change the saved stages and then end in SaveDailyData. The calls that can unlock a
 * costume clear canGetDailyMissionReward first.
 */
#include "core/config.h"
#include "core/utils/list_utils.h"
#include "data/missions/daily_conversion.h"
#include "data/saves/save_handler.h"
#include "data/state/runtime_data.h"

namespace tt {
namespace {

// GetListActiveDailyMission can add this slot more than once, so a look-up by slot has to cope
// with several matching stages.
constexpr ActiveMissionType kTokenSlot = ActiveMissionType::WorldDominion;
/// Each of the four DNA missions makes way for another token mission once it is exhausted.
constexpr std::size_t kMostDailyMissions = Config::MAX_DAILY_MISSION_ACTIVE + 4;

// A slot without a character counts as not exhausted, so callers need not test for one first.
bool IsExhausted(const Mission& slot) {
    return slot.unlockedCharacter && slot.unlockedCharacter->IsAllCostumeCollected();
}

/// A full bar stays in the save for the reward panel to show, and the player may leave before the panel empties it.
void EmptyIfFull(DailyStage& stage, const Mission& slot) {
    // With a maximum of 5, a bar at 5 goes back to 0 before the next reward is added, while a bar
    // at 4 is left alone.
    if (stage.currentCollectedProgress >= slot.maxCollectedProgress) stage.currentCollectedProgress = 0;
}

// The index names the next costume to unlock: with 4 costumes, 0 to 3 pass and 4 does not. The
// slot must have a character, as it is used here without a test.
bool HasCostumeLeft(const DailyStage& stage, const Mission& slot) {
    return stage.unlockedCostumeIndex < slot.unlockedCharacter->CostumeAmount();
}

}  // namespace

Shared<Mission> RuntimeData::GetCurrentMission() const {
    return _missionGenerator->MissionOf(_missionGenerator->CurrentActiveMissionType());
}

Shared<DailyStage> RuntimeData::GetCurrentDailyStage(int index) const {
    // An index outside the list gives null, which GetDnaOrTokenReward tests for before it books
    // anything.
    return ListUtils::HasIndex(dailyMission.activedDailyMissions, index) ? dailyMission.activedDailyMissions[index]
                                                                         : nullptr;
}

std::vector<Shared<DailyStage>> RuntimeData::DailyStagesOf(ActiveMissionType slot) const {
    // Only the list of pointers is copied. Erasing from it leaves dailyMission whole, while a
    // change made through a returned pointer does reach the saved stage.
    std::vector<Shared<DailyStage>> stages = dailyMission.activedDailyMissions;
    std::erase_if(stages, [slot](const Shared<DailyStage>& stage) { return stage->missionIndex != slot; });
    return stages;
}

bool RuntimeData::IsTokenNotCollected() const {
    return std::ranges::any_of(DailyStagesOf(kTokenSlot), [](const auto& stage) { return stage->isCollectedToday; });
}

// The daily list

std::vector<ActiveMissionType> RuntimeData::GetListActiveDailyMission(bool isDayReset, bool isHasData) {
    // The slots take over the saved values first, because TokenMissionsToAdd reads the slots
    // further down.
    ValidateActiveMission(isDayReset);

    std::vector<ActiveMissionType> list;
    // Saved stages keep their order and their repeats. With an empty record the list starts from
    // the enumerators instead, even if isHasData is set.
    if (isHasData && !dailyMission.activedDailyMissions.empty()) {
        for (const Shared<DailyStage>& stage : dailyMission.activedDailyMissions) list.push_back(stage->missionIndex);
    } else {
        list = EnumUtils::ToList<ActiveMissionType>();
    }
    // A DNA slot needs a character to collect for; the token slot stays without one.
    std::erase_if(list, [this](ActiveMissionType slot) {
        const Mission& mission = *_missionGenerator->MissionOf(slot);
        return mission.missionType != MissionType::Daily || (slot != kTokenSlot && !mission.unlockedCharacter);
    });

    if (isHasData && isDayReset) {
        // If two saved DNA stages are exhausted and one token stage is saved, the count is 3 - 1 =
        // 2, so two token entries are added, as long as the list stays within its limit.
        for (int added = TokenMissionsToAdd(); added > 0 && list.size() < kMostDailyMissions; --added) {
            list.push_back(kTokenSlot);
        }
    }
    return list;
}

// One token mission is the base, and each saved stage whose character is complete or whose slot is
// inactive asks for one more. The result is negative when more token stages are saved than wanted,
// and the caller's loop then adds none.
int RuntimeData::TokenMissionsToAdd() const {
    int wanted = 1;
    for (const Shared<DailyStage>& stage : dailyMission.activedDailyMissions) {
        const Mission& slot = *_missionGenerator->MissionOf(stage->missionIndex);
        if (IsExhausted(slot) || (slot.unlockedCharacter && !slot.isActive)) ++wanted;
    }
    return wanted - static_cast<int>(DailyStagesOf(kTokenSlot).size());
}

void RuntimeData::ValidateActiveMission(bool isDayReset) {
    for (const Shared<DailyStage>& stage : dailyMission.activedDailyMissions) {
        // When several saved stages share a slot, the last one in the list decides what the slot
        // holds.
        _missionGenerator->UpdateActiveMission(stage->missionIndex, stage->isCollectedToday,
                                               stage->currentCollectedProgress, stage->unlockedCostumeIndex);
        if (isDayReset) _missionGenerator->UpdateActiveMission(stage->missionIndex, stage->isActive);
    }
}

// Only the generator's slots are reset. The saved stages keep their values until new records are
// built from the slots.
void RuntimeData::ResetMissionProgress() {
    for (const ActiveMissionType slot : EnumUtils::ToArray<ActiveMissionType>()) {
        const Mission& mission = *_missionGenerator->MissionOf(slot);
        if (mission.missionType != MissionType::Daily || !mission.unlockedCharacter || slot == kTokenSlot) continue;
        _missionGenerator->UpdateActiveMission(slot, true);
        _missionGenerator->UpdateActiveMission(slot, false, 0, 0);
    }
}

// Stages and their saved form

Shared<DailyStage> RuntimeData::GenerateDailyStage(ActiveMissionType missionIndex, bool resetDay, bool resetProgress,
                                                   bool resetActive) {
    const Ref<StageData> stage = _missionGenerator->GenerateDailyMission(missionIndex);
    // Must be set before the conversion, which copies the flag into the record. The new record is
    // returned, not placed in dailyMission.
    stage->canGetDominatorToken = missionIndex == kTokenSlot;
    return ConvertDailyData(stage, missionIndex, resetDay, resetProgress, resetActive);
}

// An exhausted slot is not offered even on a reset. Without a reset, a slot with no saved stage is
// not offered either, a saved token slot is, and other slots follow the flag of their last saved
// stage.
bool RuntimeData::IsOffered(ActiveMissionType slot, bool resetActive) const {
    if (IsExhausted(*_missionGenerator->MissionOf(slot))) return false;
    if (resetActive) return true;
    const std::vector<Shared<DailyStage>> saved = DailyStagesOf(slot);
    return !saved.empty() && (slot == kTokenSlot || saved.back()->isActive);
}

Shared<DailyStage> RuntimeData::ConvertDailyData(Ref<StageData> stageData, ActiveMissionType indexMission,
                                                 bool resetDay, bool resetProgress, bool resetActive) const {
    const Mission& slot = *_missionGenerator->MissionOf(indexMission);
    Shared<DailyStage> saved = MakeShared<DailyStage>();
    saved->isActive = IsOffered(indexMission, resetActive);
    saved->missionIndex = indexMission;
    // The two resets are independent: with resetDay alone, the mission can be collected again but
    // a bar at 3 stays at 3.
    saved->isCollectedToday = !resetDay && slot.isCollectedToday;
    saved->currentCollectedProgress = resetProgress ? 0 : slot.currentCollectedProgress;
    saved->unlockedCostumeIndex = resetProgress ? 0 : slot.unlockedCostumeIndex;

    saved->canGetDominatorToken = stageData->canGetDominatorToken;
    saved->gameMode = stageData->gameMode;
    saved->difficulty = stageData->difficultyCampaign;
    saved->backgroundArena = stageData->backgroundArena;
    saved->enemyTypes = stageData->enemyTypes;
    for (const Ref<SectionData>& section : stageData->sections) {
        saved->sections.push_back(DailyConversion::ToSaved(*section, *_missionGenerator));
    }
    return saved;
}

Ref<StageData> RuntimeData::ConvertDailyData(const DailyStage& dailyStage) const {
    const Ref<StageData> stage = Content::Make<StageData>();
    stage->canGetDominatorToken = dailyStage.canGetDominatorToken;
    // This flag is not saved but worked out from the enum order: slots declared before the token
    // slot give DNA. Moving or inserting an enumerator can change the result.
    stage->canGetDNA = dailyStage.missionIndex < kTokenSlot;
    stage->gameMode = dailyStage.gameMode;
    stage->difficultyCampaign = dailyStage.difficulty;
    stage->backgroundArena = dailyStage.backgroundArena;
    stage->enemyTypes = dailyStage.enemyTypes;
    for (const DailySection& section : dailyStage.sections) {
        stage->sections.push_back(DailyConversion::FromSaved(section, *_missionGenerator));
    }
    return stage;
}

// Rewards

void RuntimeData::GetDnaOrTokenReward(bool isCollectedToday, int currentCollectedProgress,
                                      bool isPlayerUseDominatorToken) {
    canGetDailyMissionReward = false;
    UpdateDominatorAura(isPlayerUseDominatorToken);
    const Shared<DailyStage> stage = GetCurrentDailyStage(_missionGenerator->CurrentDailyMissionIndex());
    // The index picks one stage even when several share the slot, and the type check keeps a
    // reward off a stage of another mission. If they disagree, no stage changes, but the save
    // still runs.
    if (stage && stage->missionIndex == _missionGenerator->CurrentActiveMissionType()) {
        stage->isCollectedToday = isCollectedToday;
        SaveMissionReward(*stage, currentCollectedProgress);
    }
    SaveDailyData();
}

void RuntimeData::AddDirectReward(int currentCollectedProgress) {
    canGetDailyMissionReward = false;
    // No index is used here, so each saved stage of the current slot gets the amount.
    for (const Shared<DailyStage>& stage : DailyStagesOf(_missionGenerator->CurrentActiveMissionType())) {
        SaveMissionReward(*stage, currentCollectedProgress);
    }
    SaveDailyData();
}

// The limits and the reward type come from the current mission, so the stage passed in must belong
// to that mission, as both callers ensure.
void RuntimeData::SaveMissionReward(DailyStage& stage, int amount) {
    const Mission& slot = *GetCurrentMission();
    switch (slot.dailyRewardType) {
        case DailyRewardType::Dna:
            EmptyIfFull(stage, slot);
            // With a maximum of 5 and an amount of 1, a bar at 0 to 3 just grows. At 4 the reward
            // fills the bar and unlocks a costume, or leaves it at 4 when no costume remains.
            if (stage.currentCollectedProgress < slot.maxCollectedProgress - 1) {
                stage.currentCollectedProgress += amount;
            } else if (HasCostumeLeft(stage, slot)) {
                stage.currentCollectedProgress += amount;
                GrantNextCostume(stage, slot);
            }
            break;
        case DailyRewardType::Token: dailyMission.playerHasToken = true; break;
        default: Log::Error("Err::Can't find daily reward type::{}::SaveMissionReward()", Owner()->Name());
    }
}

void RuntimeData::GrantNextCostume(DailyStage& stage, const Mission& slot) {
    // The index moves on whatever UnlockCostume returns, so the same costume is not tried again.
    canGetDailyMissionReward = slot.unlockedCharacter->UnlockCostume(stage.unlockedCostumeIndex++);
    // Ahead of the daily file, which will say that this costume has been dealt with.
    SaveHandler::Instance()->Save();
}

void RuntimeData::SetAdsReward(ActiveMissionType type, int reward) {
    canGetDailyMissionReward = false;
    const Mission& slot = *_missionGenerator->MissionOf(type);
    const bool isDna = slot.dailyRewardType == DailyRewardType::Dna;
    for (const Shared<DailyStage>& stage : DailyStagesOf(type)) {
        if (isDna) EmptyIfFull(*stage, slot);
        stage->currentCollectedProgress += reward;
        // Tested after the reward is added, so any size of reward can fill the bar: 3 + 2 reaches
        // a maximum of 5 and unlocks one costume. Any excess stays until EmptyIfFull clears it.
        const bool isFull = stage->currentCollectedProgress >= slot.maxCollectedProgress;
        if (isDna && isFull && HasCostumeLeft(*stage, slot)) GrantNextCostume(*stage, slot);
    }
    SaveDailyData();
    SaveHandler::Instance()->Save();
}

void RuntimeData::GetTokenReward(bool isPlayerUseDominatorToken) {
    UpdateDominatorAura(isPlayerUseDominatorToken);
    dailyMission.playerHasToken = true;
    SaveDailyData();
}

void RuntimeData::UpdateDominatorAura(bool isPlayerUseDominator) {
    // Passing false leaves the token as it was; it does not take it away.
    if (isPlayerUseDominator) dailyMission.playerHasToken = true;
}

void RuntimeData::ResetCurrentCollectedProgress() {
    if (GetCurrentMission()->dailyRewardType != DailyRewardType::Dna) return;
    for (const Shared<DailyStage>& stage : DailyStagesOf(_missionGenerator->CurrentActiveMissionType())) {
        // Changed in memory only; SaveDailyData has to follow for the zero to reach the file.
        stage->currentCollectedProgress = 0;
    }
}

void RuntimeData::SaveDailyData() {
    const Ref<SaveHandler> saves = SaveHandler::Instance();
    // A record that has never been loaded must not replace the file.
    if (!dailyMission.activedDailyMissions.empty()) saves->SaveDaily(dailyMission);
    // Runs even when nothing was written, so an empty record still gets its chance to be loaded.
    saves->LoadDaily();
}

void RuntimeData::SaveDailyData(Shared<DailyStage> dailyStage) {
    // The loop variable is a reference, so the list entry itself is replaced. A stage whose slot
    // is not in the list is not added.
    for (Shared<DailyStage>& stage : dailyMission.activedDailyMissions) {
        if (stage->missionIndex == dailyStage->missionIndex) stage = dailyStage;
    }
    SaveDailyData();
}

}  // namespace tt
