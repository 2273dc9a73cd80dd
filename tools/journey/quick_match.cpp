/*
 * Enters a match by writing the choices straight into the runtime data and then loading the arena
 * scene. The constructor loads the backstage scene and the saves, so it comes before any match.
 * Both kinds of match choose a stage, which resets the players, then seat fighters by slot, then
 * enter; a duel also sets the difficulty and makes its second fighter the opponent.
 */
#include "journey/quick_match.h"

#include "data/definitions/stage_data.h"
#include "data/saves/save_handler.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"

namespace tt {
namespace {

// As in Run::Launch, a scene is created at the end of one frame and started in the next.
constexpr int kFramesToStartAScene = 2;

template <class T>
Ref<T> Require(const std::string& path) {
    const Ref<T> found = Content::Load<T>(path);
    if (!found) throw std::invalid_argument("cannot load " + path);
    return found;
}

/// The entry of "campaigns/gaia/stage_3" is the third of its campaign, which this makes the current one.
Ref<StageInfo> EntryOf(const std::string& path) {
    RuntimeData& runtime = *RuntimeData::Instance();
    for (const auto& [campaign, name] : kEnumerators<CampaignType>) {
        std::string folder(name);
        // Folders differ from the enumerators by their first letter: "Gaia" gives "gaia".
        folder.front() = static_cast<char>(std::tolower(folder.front()));
        for (const Ref<StageInfo>& entry : runtime.StagesOf(campaign)) {
            // The index counts from 0, so "stage_3" belongs to the entry with index 2.
            if (path != fmt::format("campaigns/{}/stage_{}", folder, entry->stageIndex + 1)) continue;
            runtime.SetLastestCampaignType(campaign);
            return entry;
        }
    }
    // No campaign lists this path, so the stage gets an entry of its own and the current campaign
    // stays as it was.
    const Ref<StageInfo> entry = Content::Make<StageInfo>();
    entry->titleStage = "Practice";
    return entry;
}

void Choose(Ref<StageInfo> entry, Ref<StageData> stage, MenuBranch branch, ScreenType layout) {
    RuntimeData& runtime = *RuntimeData::Instance();
    entry->stage = stage;
    runtime.SetStage(entry);
    runtime.SetLatestBranchSelect(branch);
    runtime.SetScreenType(layout);
    runtime.isMultiplayerVersus = branch == MenuBranch::Versus;
    runtime.ResetPlayers();
    CharacterSelection::Instance()->SetArenaSelected(stage->backgroundArena);
}

Ref<Object> Seat(int slot, const std::string& path, bool isPerson) {
    const Ref<Object> fighter = Require<Object>(path);
    VersusContainer& seat = *RuntimeData::Instance()->players.at(slot);
    seat.isPlayer = isPerson;
    seat.currentCharacter = CharacterSelection::Instance()->GetCharacter(fighter);
    return fighter;
}

}  // namespace

QuickMatch::QuickMatch(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {
    Scenes::Load(kBackstage);
    for (int frame = 0; frame < kFramesToStartAScene; ++frame) _runFrame();
    SaveHandler::Instance()->Load();
    SaveHandler::Instance()->LoadDaily();
}

void QuickMatch::Play(const std::string& stage, const std::string& fighter) const {
    Choose(EntryOf(stage), Require<StageData>(stage), MenuBranch::Campaign, ScreenType::LandscapeNormal);
    RuntimeData::Instance()->SetPlayerCharacter(Seat(0, fighter, true));
    Enter();
}

void QuickMatch::PlayDuel(const std::string& stage, const std::array<std::string, 2>& fighters,
                          std::array<bool, 2> isPerson, ScreenType layout, Difficulty level) const {
    // Loaded before anything is chosen, so a bad stage path throws while the runtime data is still
    // as it was.
    const Ref<StageData> data = Require<StageData>(stage);
    Choose(EntryOf(stage), data, MenuBranch::Versus, layout);
    RuntimeData& runtime = *RuntimeData::Instance();
    // As the menu does: the choice is stored, and puts its level into force.
    runtime.SetVersusDifficulty(static_cast<int>(level) - 1);
    runtime.SetPlayerCharacter(Seat(0, fighters[0], isPerson[0]));
    // Assigns a list of one, so the fighter in slot 1 is all there is to defeat in the first
    // section. Seating has to happen in any case, as it also fills the slot.
    data->sections.at(0)->unitToDefeat = {Seat(1, fighters[1], isPerson[1])};
    Enter();
}

void QuickMatch::Enter() const {
    Scenes::Load("Building Arena");
    for (int frame = 0; frame < kFramesToStartAScene; ++frame) _runFrame();
}

}  // namespace tt
