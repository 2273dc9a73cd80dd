/*
 * Checks the campaign data for contradictions and reports them to Problems without changing the
 * data. CheckCampaigns loads the managers object and compares each campaign with its built-in
 * statuses, and CheckCampaign goes through the stages, their unlock flags and their costume
 * rewards. Costumes are checked in both directions: from a stage to the costume it grants, and,
 * once all campaigns are done, from each costume in the roster back to its stage. Stages are
 * compared and named by campaign and index.
 */
#include "data/database/campaign_rules.h"

#include "core/utils/list_utils.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"

namespace tt {
namespace {

using enum CampaignType;

// Used both to load the object and to name it in a message, so that the two agree.
constexpr std::string_view kManagers = "app/managers";

// Winning the gate stage of `from` sets the unlock flag numbered `flag` of the campaign `opens`.
struct Gate {
    CampaignType from;
    CampaignType opens;
    int flag;
};
// Gaia is opened from two sides, so Rampage and Hunter each have a flag of their own there. The
// lookup goes by `from`, so a campaign can have one gate only. Dominator has none and opens
// nothing.
constexpr std::array<Gate, 4> kGates{{{Rampage, Gaia, 0}, {Hunter, Gaia, 1}, {Gaia, Titan, 0}, {Titan, Dominator, 0}}};

/// A stage's position among all stages, in the order of play.
using Place = std::pair<CampaignType, int>;

// Places compare as pairs do: first by campaign, in the order of the enum's values, and then by
// stage. The rule on a character's first costume depends on that order.
Place PlaceOf(const CharacterUnlockStage& hint) { return {hint.CampaignToUnlock(), hint.StageToUnlock()}; }
std::string NameOf(Place place) { return fmt::format("{} stage {}", EnumName(place.first), place.second); }

// Both unlocks are checked in both directions: the stage that should open something must do so,
// and the other stages must not.
void CheckFlags(const StageInfo& stage, Place place, Problems& problems) {
    const auto [campaign, index] = place;
    const bool opensMission = (campaign == Rampage || campaign == Hunter) && index == kMissionGateStage;
    const UnlockMode& mode = stage.unlockMode;
    // The equality catches a missing Mission unlock as well as a stray one. The mode's contents
    // matter only on a stage that opens Mission.
    problems.Require(stage.UseUnlockMode() == opensMission &&
                         (!opensMission || (mode.gameMode == GameMode::Mission && mode.unlockIndex == 0)),
                     "{}: stage {} of Rampage and of Hunter, and no other, sets flag 0 of Mission", NameOf(place),
                     kMissionGateStage);

    // Null on all stages but the gate stage, and there too for a campaign without a gate.
    const Gate* gate = index == kCampaignGateStage ? ListUtils::FindBy(kGates, &Gate::from, campaign) : nullptr;
    if (!gate) {
        problems.Require(!stage.UseUnlockCampaign(), "{} must not open a campaign", NameOf(place));
        return;
    }
    const UnlockCampaign& reward = stage.unlockCampaign;
    // For Hunter's gate stage this demands flag 1 of Gaia. Flag 0 fails, as it belongs to Rampage.
    problems.Require(stage.UseUnlockCampaign() && reward.type == gate->opens && reward.unlockIndex == gate->flag,
                     "{} must set flag {} of {}", NameOf(place), gate->flag, EnumName(gate->opens));
}

// Goes from the stage to the costume and compares the costume's own hint with this place.
// CheckCostumesCanBeWon goes the opposite way, and only the two together show that hints and
// rewards match.
void CheckCostumeReward(const StageInfo& stage, Place place, Problems& problems) {
    const UnlockCharacter& reward = stage.unlockCharacter;
    if (!stage.UseUnlockCharacter() || !reward.character) return;
    const std::vector<CharacterUnlockStage>& hints = reward.character->characterUnlockStages;
    // Past this line the list has at least one entry, which the read of hints[0] below needs.
    if (!ListUtils::HasIndex(hints, reward.costumeIndex)) return;

    const CharacterUnlockStage& hint = hints[reward.costumeIndex];
    problems.Require(hint.IsUnlockedFromStage() && PlaceOf(hint) == place,
                     "{} grants a costume whose characterUnlockStages entry names another", NameOf(place));
    // Equal places pass, since the reward may be the first costume itself. A first costume that
    // does not come from a stage puts no limit on the others.
    problems.Require(!hints[0].IsUnlockedFromStage() || PlaceOf(hints[0]) <= place,
                     "{} grants a costume before its character's first", NameOf(place));
}

/// Whether the player gets the costume without winning it: at the first start, or with a campaign.
bool IsGift(const CharacterSelection& roster, int character, int costume) {
    // The first way: the roster's initial unlocks.
    const auto* gift =
        ListUtils::FindBy(roster.InitialleUnlockedCharacters(), &CharacterSaveData::CharacterIndex, character);
    // A costume beyond the end of the saved list counts as locked.
    if (gift && ListUtils::HasIndex(gift->AreCostumesUnlocked(), costume) && gift->AreCostumesUnlocked()[costume]) {
        return true;
    }
    // The second way: the first member listed for a campaign comes with it, but in costume 0 only.
    // The empty test has to precede front().
    return costume == 0 && std::ranges::any_of(EnumUtils::ToArray<CampaignType>(), [&](CampaignType type) {
               const std::vector<int>& members = roster.GetCharacterIndexByCampaign(type);
               return !members.empty() && members.front() == character;
           });
}

// Takes each costume's hint and looks up the stage it names. Dominators and characters unlocked by
// DNA are passed over, as are empty places in the roster.
void CheckCostumesCanBeWon(const ContentDatabase& database, const CharacterSelection& roster, Problems& problems) {
    for (const Ref<Characters>& character : roster.characterDatabase) {
        if (!character || character->isDominator || character->isUnlockByDna) continue;
        for (int costume = 0; costume < std::ssize(character->characterUnlockStages); ++costume) {
            const auto [campaign, index] = PlaceOf(character->characterUnlockStages[costume]);
            const StageList& stages = database.GetListCampaignStageInfo(campaign);
            if (stages.empty() || IsGift(roster, character->characterIndexing, costume)) continue;

            // An index outside the campaign becomes a null stage, which is then reported like a
            // wrong reward instead of being read out of range.
            const Ref<StageInfo> stage = ListUtils::HasIndex(stages, index) ? stages[index] : nullptr;
            problems.Require(stage && stage->unlockCharacter.character == character &&
                                 stage->unlockCharacter.costumeIndex == costume,
                             "{} does not grant costume {} of {}", NameOf({campaign, index}), costume,
                             character->AssetName());
        }
    }
}

void CheckCampaign(const CampaignStageInfo& campaign, const ContentStatus& builtIn, Problems& problems) {
    // Statuses and stages are counted separately, so adding a stage to a campaign also means
    // adding a status to the managers object.
    problems.Require(builtIn.GetStageStatuseDatas(campaign.type).size() == campaign.stageInfos.size(),
                     "{} has {} stages, so ContentStatus in {} needs as many", EnumName(campaign.type),
                     campaign.stageInfos.size(), kManagers);
    for (int index = 0; index < std::ssize(campaign.stageInfos); ++index) {
        const Place place{campaign.type, index};
        const StageInfo& stage = *campaign.stageInfos[index];
        // The first stage holds its data directly, while later ones only name an address to load
        // it from.
        if (index == 0) {
            problems.Require(stage.stage && stage.stage->playTutorial,
                             "{} serves as the tutorial: it holds its stage, which has playTutorial", NameOf(place));
        } else {
            problems.Require(!stage.stageDataAddress.empty(), "{} needs a stageDataAddress", NameOf(place));
        }
        CheckFlags(stage, place, problems);
        CheckCostumeReward(stage, place, problems);
    }
}

}  // namespace

// The managers object must exist and carry both a ContentStatus and a CharacterSelection, since
// the results are used without a test.
void CheckCampaigns(const ContentDatabase& database, Problems& problems) {
    const Ref<Object> managers = Content::Load<Object>(kManagers);
    for (const CampaignStageInfo& campaign : *database.campaignStageInfos) {
        CheckCampaign(campaign, *managers->GetInChildren<ContentStatus>(), problems);
    }
    // Runs once, after the loop, because a character's hints may name stages of several campaigns.
    CheckCostumesCanBeWon(database, *managers->GetInChildren<CharacterSelection>(), problems);
}

}  // namespace tt
