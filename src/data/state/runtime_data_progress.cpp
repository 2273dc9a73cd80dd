/*
 * Ties saved stage statuses to the stages of the content database, moves the player between stages
 * and campaigns, and opens modes and campaigns as stages are done. SetValuesFromContentDatabase
 * has to run before code that reads a stage's status, since it attaches them. After that,
 * currentStageInfo and lastestCampaignType say where the player is, and the functions that finish
 * a stage use them without a null test. InstantiateCampaignUnlockData builds the unlock flags from
 * finished stages, and GrantUnlockFlags sets further ones.
 */
#include "core/utils/list_utils.h"
#include "data/saves/save_handler.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"

namespace tt {
namespace {

using enum CampaignType;
using ListUtils::FindBy;
using ListUtils::HasIndex;

/// Takes either kind of unlock entry, or null.
template <class Entry>
bool SetFlag(Entry* entry, int index) {
    // True means that the flag exists and is now set, not that it has changed; a flag that was
    // already set also gives true.
    if (!entry || !HasIndex(entry->unlock, index)) return false;
    entry->unlock[index] = true;
    return true;
}

}  // namespace

void RuntimeData::SetValuesFromContentDatabase() {
    if (!contentDatabase) return;
    _campaigns = contentDatabase->campaignStageInfos;
    _missionGenerator = contentDatabase->missionStageInfo;
    // Comes before the look-ups below, because whether a stage is unlocked is kept in its status.
    InstantiateStageStatuses();

    latestRampageStageIndex = RampageCampaignStageUnlocked();
    latestHunterStageIndex = HunterCampaignStageUnlocked();
    latestGaiaStageIndex = GaiaCampaignStageUnlocked();
    latestTitanStageIndex = TitanCampaignStageUnlocked();
}

void RuntimeData::InstantiateStageStatuses() {
    for (const CampaignType type : EnumUtils::ToArray<CampaignType>()) {
        const StageList& stages = StagesOf(type);
        // A save with 8 statuses for 10 stages gets two fresh ones. Statuses beyond the last stage
        // are kept.
        StageStatusList statuses = stageStatuses->GetStageStatuseDatas(type);
        while (statuses.size() < stages.size()) statuses.push_back(MakeShared<StageStatus>());
        // Stage and saved list share one status object, so setting hasDone or isUnlocked on a
        // stage also changes what will be saved.
        for (std::size_t i = 0; i < stages.size(); ++i) stages[i]->status = statuses[i];
        stageStatuses->SetStageStatuseDatas(std::move(statuses), type);
    }
}

UnlockModeData* RuntimeData::GetUnlockModeData(GameMode gameMode) {
    // The pointer leads into the list and is null if the mode has no entry. Do not keep it across
    // InstantiateCampaignUnlockData, which replaces the list.
    return FindBy(unlockModeDatas, &UnlockModeData::gameMode, gameMode);
}

UnlockCampaignData* RuntimeData::GetUnlockCampaignData(CampaignType campaignType) {
    return FindBy(unlockCampaignDatas, &UnlockCampaignData::campaignType, campaignType);
}

std::vector<bool> RuntimeData::GetUnlockModeDatas(GameMode gameMode) const {
    const UnlockModeData* entry = FindBy(unlockModeDatas, &UnlockModeData::gameMode, gameMode);
    return entry ? entry->unlock : std::vector<bool>();
}

std::vector<bool> RuntimeData::GetUnlockCampaignDatas(CampaignType campaignType) const {
    const UnlockCampaignData* entry = FindBy(unlockCampaignDatas, &UnlockCampaignData::campaignType, campaignType);
    // A missing entry gives an empty list, which AreAllSet would count as open; Check therefore
    // demands the exact number of flags.
    return entry ? entry->unlock : std::vector<bool>();
}

int RuntimeData::GetCampaignUnlockProgress(CampaignType campaignType) const {
    // Counts flags, not open campaigns: Gaia with one of its two flags set gives 1 and is still
    // closed.
    return static_cast<int>(std::ranges::count(GetUnlockCampaignDatas(campaignType), true));
}

int RuntimeData::CountUnlockedStages(CampaignType type) const {
    return static_cast<int>(
        std::ranges::count_if(StagesOf(type), [](Ref<StageInfo> stage) { return stage->status->isUnlocked; }));
}

bool RuntimeData::IsFinalStage() const {
    // With 10 stages, index 9 is the last. The signed size matters for an empty list, where the
    // limit becomes -1 instead of wrapping round to a huge number.
    return lastestBranchSelect == MenuBranch::Campaign && currentStageInfo &&
           currentStageInfo->stageIndex >= std::ssize(StagesOf(lastestCampaignType)) - 1;
}

void RuntimeData::UnlockedNewCharacter() {
    const UnlockCharacter& prize = currentStageInfo->unlockCharacter;
    if (currentStageInfo->UseUnlockCharacter()) prize.character->UnlockCostume(prize.costumeIndex);
}

// Opens the next stage but leaves currentStageInfo where it is; SetNextStage is the one that moves
// on. After the last stage there is nothing to open.
void RuntimeData::UnlockedNextStage() {
    currentStageInfo->status->hasDone = true;
    const StageList& stages = StagesOf(lastestCampaignType);
    const int next = currentStageInfo->stageIndex + 1;
    if (HasIndex(stages, next)) stages[next]->status->isUnlocked = true;
}

void RuntimeData::IndividualCampaignCheck() {
    if (GrantUnlockFlags(*currentStageInfo)) SaveHandler::Instance()->Save();
}

bool RuntimeData::GrantUnlockFlags(const StageInfo& stage) {
    const UnlockMode& mode = stage.unlockMode;
    const UnlockCampaign& campaign = stage.unlockCampaign;
    // Both results are worked out before they are combined. Joined in a single || expression, a
    // mode flag that was set would keep the campaign flag from being tried.
    const bool setMode = stage.UseUnlockMode() && SetFlag(GetUnlockModeData(mode.gameMode), mode.unlockIndex);
    const bool setCampaign =
        stage.UseUnlockCampaign() && SetFlag(GetUnlockCampaignData(campaign.type), campaign.unlockIndex);
    return setMode || setCampaign;
}

void RuntimeData::ValidateCampaignUnlock() {
    if (!contentDatabase) {
        Log::Error("Err:: Content Database UnExist");
        return;
    }
    // Goes through the finished stages again to set flags the save lacks. Repeating a grant does
    // no harm, and collecting the result means one save at the end rather than one per stage.
    bool hasGranted = false;
    for (const CampaignStageInfo& campaign : *_campaigns) {
        for (const Ref<StageInfo>& stage : campaign.stageInfos) {
            if (stage->status->hasDone && GrantUnlockFlags(*stage)) hasGranted = true;
        }
    }
    if (hasGranted) SaveHandler::Instance()->Save();
}

void RuntimeData::SetNextStage() {
    currentStageInfo->status->hasDone = true;
    const StageList& stages = StagesOf(lastestCampaignType);
    const int next = currentStageInfo->stageIndex + 1;
    // On the last stage the current stage stays selected, though it has been marked as done.
    if (HasIndex(stages, next)) SetStage(stages[next]);
}

void RuntimeData::SetStageOtherFaction() {
    // Hunter leads to Gaia only once that campaign is open, and otherwise back to Rampage. An
    // unknown value returns early, so the current stage is kept.
    switch (lastestCampaignType) {
        case Rampage: lastestCampaignType = Hunter; break;
        case Hunter: lastestCampaignType = IsCampaignUnlock(Gaia) ? Gaia : Rampage; break;
        case Gaia: lastestCampaignType = Titan; break;
        case Titan: lastestCampaignType = Dominator; break;
        case Dominator: lastestCampaignType = Rampage; break;
        default: Log::Error("Err: {} not in this scope", static_cast<int>(lastestCampaignType)); return;
    }
    SetStage(StagesOf(lastestCampaignType).at(0));
}

// Takes the first character listed for the campaign, in its latest unlocked costume. It reads
// lastestCampaignType, so the campaign has to be switched beforehand.
void RuntimeData::SetCharacterOtherCampaignType() {
    const Ref<CharacterSelection> roster = CharacterSelection::Instance();
    const int index = roster->GetCharacterIndexByCampaign(lastestCampaignType).at(0);
    const int costume = roster->GetLastestUnlockCostume(index);
    roster->UpdateCharacterIndex(index, costume, false);

    const Ref<Characters> character = roster->GetCharacter(index);
    // The costume number also picks the prefab, so the character needs one for each costume that
    // can be unlocked; at() throws otherwise.
    playerCharacter = character->prefabCharacter.at(costume);
    players.at(0)->currentCharacter = character;
    isUseDominatorAura = character->isDominator;
}

void RuntimeData::InstantiateCampaignUnlockData() {
    unlockModeDatas = {
        {GameMode::Campaign, {true}}, {GameMode::Versus, {true}}, {GameMode::Mission, {HasEarnedMissionMode()}}};
    // Replaces the whole list, so earlier flags survive only if finished stages prove them. Gaia
    // has one flag from Rampage and one from Hunter, and needs both to open. The number of flags
    // here must agree with Check.
    unlockCampaignDatas = {
        {Rampage, {true}},
        {Hunter, {true}},
        {Gaia, {HasEarnedCampaignFlag(Rampage, Gaia, 0), HasEarnedCampaignFlag(Hunter, Gaia, 1)}},
        {Titan, {HasEarnedCampaignFlag(Gaia, Titan, 0)}},
        {Dominator, {HasEarnedCampaignFlag(Titan, Dominator, 0)}},
    };
}

bool RuntimeData::HasEarnedMissionMode() const {
    if (contentDatabase) {
        // Any finished stage of the two campaigns that grants Mission mode is enough, wherever it
        // stands in the list.
        const auto opensIt = [](Ref<StageInfo> stage) {
            return stage->status->hasDone && stage->UseUnlockMode() && stage->unlockMode.gameMode == GameMode::Mission;
        };
        return std::ranges::any_of(StagesOf(Rampage), opensIt) || std::ranges::any_of(StagesOf(Hunter), opensIt);
    }
    // A guess; ValidateCampaignUnlock makes up for what it misses.
    for (const CampaignType type : {Hunter, Rampage}) {
        const StageStatusList& statuses = stageStatuses->GetStageStatuseDatas(type);
        // The first list long enough to hold stage 1 gives the answer, so Rampage is asked only if
        // Hunter has fewer than two statuses.
        if (HasIndex(statuses, kMissionGateStage)) return statuses[kMissionGateStage]->hasDone;
    }
    return false;
}

bool RuntimeData::HasEarnedCampaignFlag(CampaignType from, CampaignType target, int flag) const {
    if (!contentDatabase) {
        const StageStatusList& statuses = stageStatuses->GetStageStatuseDatas(from);
        // Asks for at least four statuses, although the one read is at index 2. Target and flag
        // play no part here, since matching them takes the content.
        return HasIndex(statuses, kCampaignGateStage + 1) && statuses[kCampaignGateStage]->hasDone;
    }
    for (const Ref<StageInfo>& stage : StagesOf(from)) {
        const UnlockCampaign& reward = stage->unlockCampaign;
        // The flag number must match as well as the campaign, because Gaia's flags 0 and 1 are
        // earned separately.
        if (stage->UseUnlockCampaign() && reward.type == target && reward.unlockIndex == flag &&
            stage->status->hasDone) {
            return true;
        }
        Log::Warning("Warn::Data not found::Please double check campaign save data");
    }
    return false;
}

void RuntimeData::SaveData() {
    SaveHandler::Instance()->Save();
    SaveHandler::Instance()->Load();
}

void RuntimeData::Check(Problems& problems) const {
    problems.Require(stageStatuses.WasSet(), "needs stageStatuses");
    for (const auto& [mode, name] : kEnumerators<GameMode>) {
        problems.Require(GetUnlockModeDatas(mode).size() == 1, "{} needs one flag", name);
    }
    for (const auto& [type, name] : kEnumerators<CampaignType>) {
        // A new enumerator without an entry in InstantiateCampaignUnlockData is caught here, since
        // its list comes back with no flags.
        const std::size_t flags = type == Gaia ? 2 : 1;
        problems.Require(GetUnlockCampaignDatas(type).size() == flags, "{} needs {} flag(s)", name, flags);
    }
}

}  // namespace tt
