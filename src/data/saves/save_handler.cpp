/*
 * Moves progress between the save files and the live state held by RuntimeData and
 * CharacterSelection. A load reads both records, puts defaults in place of what is missing, fits
 * the lists to the modes, campaigns, stages and characters that the game has now, and copies them
 * into the live state. It ends by saving, so the files take on the mended shape. When save.json is
 * lost, its costumes are won back in two steps: from finished stages during the load, and from the
 * daily missions once those have been read. A preference marks that recovery as unfinished in
 * between.
 */
#include "data/saves/save_handler.h"

#include "core/utils/list_utils.h"
#include "data/definitions/stage_data.h"
#include "data/definitions/versus_arena_info.h"
#include "data/saves/read_record.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/storage/preferences.h"

namespace tt {
namespace {

using ListUtils::FindBy;

/// Set from the loss of save.json until its costumes are back, which may be in a later run.
constexpr std::string_view kCostumesLostKey = "CostumesLost";
/// RuntimeData keeps the tutorial flag here as well as in save.json.
constexpr std::string_view kTutorialDoneKey = "TutorialDone";

// Works on its own copy, because sorting is what brings equal values together: {3, 1, 3} becomes
// {1, 3, 3}, and the neighbouring pair gives false. An empty list counts as distinct, so callers
// test for emptiness themselves.
template <class T>
bool AreDistinct(std::vector<T> values) {
    std::ranges::sort(values);
    return std::ranges::adjacent_find(values) == values.end();
}

/// The saved flags, cut or padded to the shape of the current ones.
std::vector<bool> Overlaid(std::vector<bool> current, const std::vector<bool>& saved) {
    // Copying only the shorter length keeps both lists within bounds: current {1, 0, 0} with saved
    // {0, 1} gives {0, 1, 0}. A saved false also replaces a current true.
    std::copy_n(saved.begin(), std::min(saved.size(), current.size()), current.begin());
    return current;
}

// Holds a flag up for the length of a scope and lowers it on every way out, an exception included.
// It cannot be copied, since the copy's end would lower the flag too early. It ends with false
// rather than the earlier value, so two of them on one flag must not be nested.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~RaisedFlag() { _flag = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& _flag;
};

}  // namespace

TT_REGISTER(SaveHandler)

// The game writes one entry for each character of its roster, mode and campaign, each character with its costumes and
// each campaign with its stages, and never an empty list of any of them. The roster only grows, so an index that names
// none of its characters was never written.
bool CouldBeWritten(const SaveData& record) {
    // With no roster to ask, the names of the characters go unchecked and the shape of the record
    // decides alone.
    const Ref<CharacterSelection> roster = CharacterSelection::Instance();
    std::vector<int> indexes;
    for (const CharacterSaveData& character : record.characterSaveDatas) {
        if (character.AreCostumesUnlocked().empty()) return false;
        if (roster && !roster->GetCharacter(character.CharacterIndex())) return false;
        indexes.push_back(character.CharacterIndex());
    }
    // The test for emptiness has to come first, as taking the minimum of an empty range is
    // undefined.
    return !indexes.empty() && std::ranges::min(indexes) >= 0 && AreDistinct(indexes) &&
           !record.heroStageStatuses.empty() && !record.villainStageStatuses.empty();
}

// The lengths of the unlock lists are no reason to refuse a record here, because
// ValidateUnlockSaveCampaignData cuts or pads them later.
bool CouldBeWritten(const SaveCampaign& record) {
    std::vector<GameMode> modes;
    std::vector<CampaignType> campaigns;
    for (const ModeStatusData& mode : record.modeStatusDatas) modes.push_back(mode.gameMode);
    for (const StageStatusData& campaign : record.stageStatusDatas) {
        if (campaign.stageStatuses.empty()) return false;
        campaigns.push_back(campaign.campaignType);
    }
    return !modes.empty() && !campaigns.empty() && AreDistinct(modes) && AreDistinct(campaigns);
}

void SaveHandler::Initialize() {
    if (!characterSelection) characterSelection = CharacterSelection::Instance();
    if (!runtimeData) runtimeData = RuntimeData::Instance();
    SaveSystem::Initialize();
    Load();
}

void SaveHandler::Save() {
    // While a load is under way the live state is partly old and partly new, and writing it would
    // replace good files with that mixture.
    if (_isLoading) return;
    for (const UnlockCampaignData& campaign : runtimeData->unlockCampaignDatas) {
        // Whatever a campaign's own flags say, its first stage is open in every save. The list
        // holds shared entries, so this opens the stage in the running game too.
        const StageStatusList& statuses = runtimeData->stageStatuses->GetStageStatuseDatas(campaign.campaignType);
        if (!statuses.empty()) statuses.front()->isUnlocked = true;
    }
    SaveSystem::Save(ToJson(CollectSaveData()));
    SaveSystem::SaveCampaign(ToJson(CollectSaveCampaign()));
}

// The save must wait until ReadProgress has returned and its RaisedFlag is gone; inside that scope
// Save would return without writing.
void SaveHandler::Load() {
    ReadProgress();
    Save();
}

void SaveHandler::ReadProgress() {
    const RaisedFlag loading(_isLoading);
    std::optional<SaveData> saveData = ReadRecord<SaveData>(SaveSystem::SAVE_FILE);
    std::optional<SaveCampaign> campaign = ReadRecord<SaveCampaign>(SaveSystem::SAVE_CAMPAIGN);
    // If save.json is missing, a campaign record is always at hand afterwards, read or made from
    // defaults. If only the campaign file is missing, the optional stays empty on purpose, and the
    // stage lists of save.json take its place below.
    if (!saveData) {
        saveData = SetSaveDataToDefault();
        // Something survives, so this is no first start. The preference keeps the tutorial flag as well, and the stages
        // that play the tutorial vouch for it too (RestoreStageCostumes).
        if (campaign || SaveSystem::CheckByPath(SaveSystem::SAVE_NEW_DAILY)) {
            NoteLostCostumes();
            saveData->isTutorialHasDone = Preferences::GetInt(kTutorialDoneKey) == 1;
        }
        if (!campaign) campaign = SetSaveCampaignToDefault();
    }

    runtimeData->SetIsTutorialDone(saveData->isTutorialHasDone);
    if (campaign) {
        // The stage lists come from the file with any length, so they are mended before
        // LoadCampaignStage makes them live.
        ValidateUnlockSaveCampaignData(*campaign);
        LoadUnlockSaveCampaignData(*campaign);
        ValidateCampaignSaveData(*campaign);
        LoadCampaignStage(*campaign);
    } else {
        SetSaveCampaignToDefault(*saveData);
    }

    // Saved flags replace a character's whole list, so this precedes the two steps that add
    // costumes. Run later, it would wipe out what they unlock.
    LoadUnlockedCharacter(*saveData);
    if (campaign) CheckingCharacterbyCampaign(*campaign);
    RestoreStageCostumes();

    LatestPlayerSelected(*saveData);
    LatestEnemySelected(*saveData);
    VersusDifficulty(*saveData);
    LatestArenaSelected(*saveData);
    LatestVersusStageSelected(*saveData);
}

SaveData SaveHandler::CollectSaveData() const {
    SaveData data;
    data.isTutorialHasDone = runtimeData->IsTutorialDone();
    for (const Ref<Characters>& character : characterSelection->characterDatabase) {
        data.characterSaveDatas.emplace_back(character->characterIndexing, character->isCharacterStatus);
    }
    data.latestHeroCharacterSelected = characterSelection->CurrentCharacterPlayerEquip();
    data.latestHeroCostumeSelected = characterSelection->CurrentCostumePlayerEquip();
    data.latestVillainCharacterSelected = characterSelection->CurrentCharacterEnemyEquip();
    data.latestVillainCostumeSelected = characterSelection->CurrentCostumeEnemyEquip();
    data.versusDifficulty = runtimeData->VersusDifficulty();
    data.latestArenaSelected = static_cast<int>(characterSelection->ArenaSelected());
    data.latestVersusStageSelected = characterSelection->VersusStageIndex();
    // These two lists are also in the campaign file. The copy here is what a load falls back on
    // when that file is gone.
    data.heroStageStatuses = runtimeData->stageStatuses->GetStageStatuseDatas(CampaignType::Rampage);
    data.villainStageStatuses = runtimeData->stageStatuses->GetStageStatuseDatas(CampaignType::Hunter);
    data.isVersusModeUnlocked = runtimeData->IsModeUnlock(GameMode::Versus);
    data.isMissionModeUnlocked = runtimeData->IsModeUnlock(GameMode::Mission);
    return data;
}

// Makes one entry for each mode and campaign in the live state, which is why
// ValidateUnlockSaveCampaignData can also use the result as its template.
SaveCampaign SaveHandler::CollectSaveCampaign() const {
    SaveCampaign record;
    for (const auto& [mode, unlock] : runtimeData->unlockModeDatas) record.modeStatusDatas.push_back({unlock, mode});
    for (const auto& [type, unlock] : runtimeData->unlockCampaignDatas) {
        record.stageStatusDatas.push_back({unlock, type, runtimeData->stageStatuses->GetStageStatuseDatas(type)});
    }
    return record;
}

// The stage lists stay empty: ReadProgress pairs this record with a campaign record and takes the
// stages from there.
SaveData SaveHandler::SetSaveDataToDefault() const {
    SaveData data;
    data.latestHeroCharacterSelected = CharacterSelection::kDefaultPlayerCharacter;
    data.latestVillainCharacterSelected = CharacterSelection::kDefaultEnemyCharacter;
    for (const Ref<Characters>& character : characterSelection->characterDatabase) {
        const int index = character->characterIndexing;
        const auto* gift =
            FindBy(characterSelection->InitialleUnlockedCharacters(), &CharacterSaveData::CharacterIndex, index);
        // A character without a gift gets an empty list, which LoadUnlockedCharacter pads until
        // every costume is locked.
        data.characterSaveDatas.push_back(gift ? *gift : CharacterSaveData(index, {}));
    }
    return data;
}

// Sets the defaults in the live state first and then reads them back as a record, so that
// ReadProgress can carry on as if the file had been there.
SaveCampaign SaveHandler::SetSaveCampaignToDefault() {
    for (const CampaignType type : EnumUtils::ToArray<CampaignType>()) {
        runtimeData->stageStatuses->SetStageStatuseDatas(FirstStatuses(type), type);
    }
    runtimeData->InstantiateStageStatuses();
    runtimeData->InstantiateCampaignUnlockData();
    return CollectSaveCampaign();
}

// A save from before there was a campaign file knows only Rampage and Hunter, and no flags.
void SaveHandler::SetSaveCampaignToDefault(SaveData& saveData) {
    ValidateSaveData(saveData);
    LoadStage(saveData);
    runtimeData->InstantiateCampaignUnlockData();
}

StageStatusList SaveHandler::FirstStatuses(CampaignType type) const {
    StageStatusList statuses;
    // Validating an empty list is what creates the entries, one for each stage. A starting index
    // beyond them is passed over: with three stages, index 0 opens its stage and index 5 does
    // nothing.
    ValidateStageSaveData(statuses, type);
    for (const int index : runtimeData->stageStatuses->InitiallyUnlockedStages()) {
        if (ListUtils::HasIndex(statuses, index)) statuses[index]->isUnlocked = true;
    }
    return statuses;
}

void SaveHandler::ValidateSaveData(SaveData& saveData) const {
    ValidateStageSaveData(saveData.heroStageStatuses, CampaignType::Rampage);
    ValidateStageSaveData(saveData.villainStageStatuses, CampaignType::Hunter);
}

void SaveHandler::ValidateStageSaveData(StageStatusList& statuses, CampaignType type) const {
    // Only the content database can tell that stages are gone.
    const std::size_t listed = runtimeData->contentDatabase ? runtimeData->StagesOf(type).size() : 0;
    const std::size_t builtIn = runtimeData->stageStatuses->GetStageStatuseDatas(type).size();
    // With 10 stages listed, 12 saved ones are cut to 10. With none listed, nothing is cut: 12
    // saved and 8 built in stay 12, while 5 saved grow to 8. New places start out null and are
    // filled by the loop below.
    statuses.resize(listed > 0 ? listed : std::max(statuses.size(), builtIn));
    for (Shared<StageStatus>& status : statuses) {
        if (!status) status = MakeShared<StageStatus>();
    }
}

// Leaves one entry, of the right length, for each mode and campaign that the game has now.
void SaveHandler::ValidateUnlockSaveCampaignData(SaveCampaign& saveCampaign) const {
    // Starting from the live state settles both mismatches: a saved mode or campaign that the game
    // lacks is never looked up and so drops out, and one that the save lacks keeps its live
    // values.
    SaveCampaign repaired = CollectSaveCampaign();
    for (ModeStatusData& mode : repaired.modeStatusDatas) {
        const auto* saved = FindBy(saveCampaign.modeStatusDatas, &ModeStatusData::gameMode, mode.gameMode);
        if (saved) mode.unlock = Overlaid(mode.unlock, saved->unlock);
    }
    for (StageStatusData& campaign : repaired.stageStatusDatas) {
        const auto* saved =
            FindBy(saveCampaign.stageStatusDatas, &StageStatusData::campaignType, campaign.campaignType);
        if (!saved) continue;
        campaign.unlock = Overlaid(campaign.unlock, saved->unlock);
        // Taken over at its saved length; ValidateCampaignSaveData mends that afterwards.
        campaign.stageStatuses = saved->stageStatuses;
    }
    saveCampaign = std::move(repaired);
}

void SaveHandler::ValidateCampaignSaveData(SaveCampaign& saveCampaign) const {
    for (StageStatusData& campaign : saveCampaign.stageStatusDatas) {
        ValidateStageSaveData(campaign.stageStatuses, campaign.campaignType);
    }
}

// Expects a record that has been through ValidateUnlockSaveCampaignData, whose entries all come
// from the live state and can therefore be found there again.
void SaveHandler::LoadUnlockSaveCampaignData(const SaveCampaign& saveCampaign) {
    for (const ModeStatusData& mode : saveCampaign.modeStatusDatas) {
        runtimeData->GetUnlockModeData(mode.gameMode)->unlock = mode.unlock;
    }
    for (const StageStatusData& campaign : saveCampaign.stageStatusDatas) {
        runtimeData->GetUnlockCampaignData(campaign.campaignType)->unlock = campaign.unlock;
    }
}

void SaveHandler::LoadCampaignStage(const SaveCampaign& saveCampaign) {
    for (const StageStatusData& campaign : saveCampaign.stageStatusDatas) {
        runtimeData->stageStatuses->SetStageStatuseDatas(campaign.stageStatuses, campaign.campaignType);
    }
    runtimeData->InstantiateStageStatuses();
}

void SaveHandler::LoadStage(const SaveData& saveData) {
    runtimeData->stageStatuses->SetStageStatuseDatas(saveData.heroStageStatuses, CampaignType::Rampage);
    runtimeData->stageStatuses->SetStageStatuseDatas(saveData.villainStageStatuses, CampaignType::Hunter);
    runtimeData->InstantiateStageStatuses();
}

void SaveHandler::LoadUnlockedCharacter(const SaveData& saveData) {
    for (const Ref<Characters>& character : characterSelection->characterDatabase) {
        const auto* saved =
            FindBy(saveData.characterSaveDatas, &CharacterSaveData::CharacterIndex, character->characterIndexing);
        if (!saved) continue;
        // The base is a fresh list of locked costumes, not the live one, so a load also takes back
        // unlocks that were never saved. Four costumes with saved {1, 1} give {1, 1, 0, 0}.
        character->isCharacterStatus =
            Overlaid(std::vector<bool>(character->CostumeAmount()), saved->AreCostumesUnlocked());
    }
}

// An open campaign comes with its default character.
void SaveHandler::CheckingCharacterbyCampaign(const SaveCampaign& saveCampaign) {
    for (const StageStatusData& campaign : saveCampaign.stageStatusDatas) {
        const std::vector<int>& members = characterSelection->GetCharacterIndexByCampaign(campaign.campaignType);
        // A single flag that is still down keeps the character back. The first member listed is
        // the default one, and receives costume 0.
        if (AreAllSet(campaign.unlock) && !members.empty()) {
            characterSelection->GetInfo(members.front())->UnlockCostume(0);
        }
    }
}

void SaveHandler::LoadSelection(int character, int costume, bool isEnemy) {
    const Ref<Characters> known = characterSelection->GetCharacter(character);
    if (!known) {
        character = isEnemy ? CharacterSelection::kDefaultEnemyCharacter : CharacterSelection::kDefaultPlayerCharacter;
    }
    // A costume index only has meaning for the character it was saved with, so a replaced
    // character starts at 0. For a known one with three costumes, 2 is kept and 3 becomes 0.
    if (!known || costume < 0 || costume >= known->CostumeAmount()) costume = 0;
    characterSelection->UpdateCharacterIndex(character, costume, isEnemy);
}

void SaveHandler::LatestPlayerSelected(const SaveData& saveData) {
    LoadSelection(saveData.latestHeroCharacterSelected, saveData.latestHeroCostumeSelected, false);
}

void SaveHandler::LatestEnemySelected(const SaveData& saveData) {
    LoadSelection(saveData.latestVillainCharacterSelected, saveData.latestVillainCostumeSelected, true);
}

void SaveHandler::VersusDifficulty(const SaveData& saveData) {
    runtimeData->SetVersusDifficulty(saveData.versusDifficulty);
}

void SaveHandler::LatestArenaSelected(const SaveData& saveData) {
    // The file holds a plain number, and the cast accepts one that matches no arena; hence the
    // check before it is used.
    const auto arena = static_cast<BGArena>(saveData.latestArenaSelected);
    characterSelection->SetArenaSelected(EnumUtils::IsDeclared(arena) ? arena : BGArena::JungleNormal);
}

void SaveHandler::LatestVersusStageSelected(const SaveData& saveData) {
    const int stage = saveData.latestVersusStageSelected;
    characterSelection->SetVersusStageIndex(stage >= 0 && stage < kVersusStageCount ? stage : 0);
}

// Written out at once, because the save that ends this load creates a new save.json, after which
// only this mark tells that costumes are missing.
void SaveHandler::NoteLostCostumes() {
    Preferences::SetInt(kCostumesLostKey, 1);
    Preferences::Save();
}

// And the tutorial: a stage that plays it has been won, so it has been finished.
void SaveHandler::RestoreStageCostumes() {
    // Only the presence of the key counts, so a recovery begun in an earlier run goes on here. The
    // key stays in place, since RestoreDnaCostumes still needs it.
    if (!Preferences::Has(kCostumesLostKey)) return;
    for (const CampaignType type : EnumUtils::ToArray<CampaignType>()) {
        for (const Ref<StageInfo>& stage : runtimeData->StagesOf(type)) {
            if (!stage->status->hasDone) continue;
            const UnlockCharacter& prize = stage->unlockCharacter;
            if (stage->UseUnlockCharacter()) prize.character->UnlockCostume(prize.costumeIndex);
            if (stage->stage && stage->stage->playTutorial) runtimeData->SetIsTutorialDone(true);
        }
    }
}

// The last step of the recovery: the daily file is always read after the other two.
void SaveHandler::RestoreDnaCostumes() {
    if (!Preferences::Has(kCostumesLostKey)) return;
    for (const Shared<DailyStage>& stage : runtimeData->DailyMission().activedDailyMissions) {
        const Ref<Characters> prize =
            runtimeData->MissionGenerator()->MissionOf(stage->missionIndex)->unlockedCharacter;
        // The saved index names the next costume to earn, so all those below it have been earned:
        // 3 brings back costumes 0, 1 and 2, and 0 brings back none. A mission without a character
        // skips the loop.
        for (int costume = 0; prize && costume < stage->unlockedCostumeIndex; ++costume) prize->UnlockCostume(costume);
    }
    // The mark goes only after the costumes have been written. If the write fails it remains, and
    // the recovery can be repeated.
    if (SaveSystem::Save(ToJson(CollectSaveData()))) Preferences::Delete(kCostumesLostKey);
}

}  // namespace tt
