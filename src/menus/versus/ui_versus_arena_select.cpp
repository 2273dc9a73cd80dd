/*
 * Turns a choice of versus arena and stage into shared state: CharacterSelection keeps the
 * indices, RuntimeData holds the stage, and OnArenaChange tells the listeners. Enabling fills in
 * both fighters at once and restores the saved choice after a delay. A choice takes two calls in
 * order, since SelectArena stores the arena index and SelectStage announces it together with the
 * stage. A second component shows the logo of the fighter on its side.
 */
#include "menus/versus/ui_versus_arena_select.h"

#include "core/utils/object_utils.h"
#include "data/definitions/versus_arena_info.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_handler.h"
#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(UI_VersusArenaSelect)
TT_REGISTER(UI_PlayerLogoVersusArena)

namespace {
constexpr std::string_view kRoster = "app/roster";
constexpr float kRestoreDelay = 0.3f;  // Long enough for the boxes and previews to have begun listening.
}  // namespace

void UI_VersusArenaSelect::OnCreate() {
    // Listening to its own event lets the arena's name follow a choice however it was made:
    // restored, picked or random.
    OnArenaChange.Add(this, &UI_VersusArenaSelect::UI_VersusArenaSelect_OnArenaChange);
}

void UI_VersusArenaSelect::OnEnable() {
    SetCharactersInfo();
    if (menuPreviewArena) menuPreviewArena->SetActive(true);
    InitializeArena();
}

void UI_VersusArenaSelect::OnDisable() {
    if (menuPreviewArena) menuPreviewArena->SetActive(false);
}

void UI_VersusArenaSelect::InitializeArena() {
    Start(DelayUtils::Delay(kRestoreDelay, [this] { RestoreChoice(); }));
}

// A saved arena 2 with a stage that belongs to arena 1 ends on arena 2 with its own first versus
// stage.
void UI_VersusArenaSelect::RestoreChoice() {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    const int arena = static_cast<int>(selection->ArenaSelected());
    const int stage = selection->VersusStageIndex();
    SelectArena(arena);
    // A save may pair an arena with another's stage.
    SelectStage(IsVersusStageOf(arena, stage) ? stage : FirstVersusStageOf(arena));
}

void UI_VersusArenaSelect::SelectArena(int index) {
    currentArenaIndex = index;
    RuntimeData::Instance()->isArenaRandom = false;
    // The cast does not check the index, so it must be the value of a BGArena.
    CharacterSelection::Instance()->SetArenaSelected(static_cast<BGArena>(index));
}

void UI_VersusArenaSelect::SelectStage(int index) {
    const Ref<MenuHandler> menu = MenuHandler::Instance();
    const Ref<StageData> stage = menu->GetStageVersus().at(index);
    // The menu's copy is set before the announcement, so a listener can read the new stage there.
    // The stage index in CharacterSelection and the stage in RuntimeData follow after it, and
    // still hold the former choice while listeners run.
    currentStageIndex = menu->stageVersusSelected = index;
    OnArenaChange.Raise(currentArenaIndex, currentStageIndex);
    CharacterSelection::Instance()->SetVersusStageIndex(index);

    // The entry is made at the first choice and reused, so a later choice changes the stage inside
    // the same StageInfo.
    if (!_entry) _entry = Content::Make<StageInfo>();
    _entry->stage = stage;
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    runtimeData->versusStageInfo = runtimeData->currentStageInfo = _entry;
    runtimeData->SetCurrentStageData(stage);
}

void UI_VersusArenaSelect::SelectArenaRandom() {
    const Ref<VersusArenaInfo> choice = Random::Pick(arenaInfo);
    // The draw is settled here: SelectArena clears isArenaRandom, and what is stored looks like a
    // choice made by hand.
    SelectArena(choice->arenaIndex);
    SelectStage(choice->stageIndex);
}

void UI_VersusArenaSelect::UI_VersusArenaSelect_OnArenaChange(int indexArena, int indexStage) {
    // A pair that is not in arenaInfo leaves the former name standing.
    for (const Ref<VersusArenaInfo>& choice : arenaInfo) {
        if (choice->arenaIndex == indexArena && choice->stageIndex == indexStage) SetStageArenaName(choice->stageName);
    }
}

void UI_VersusArenaSelect::SetStageArenaName(std::string_view name) { txtStageArenaName->SetText(name); }

void UI_VersusArenaSelect::SetCharactersInfo() {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    const std::array costumes{selection->CurrentCostumePlayerEquip(), selection->CurrentCostumeEnemyEquip()};
    for (const int side : {0, 1}) {
        // Side 0 pairs the player's character with the player's costume and side 1 the enemy's, so
        // that costume index must exist in the character's charactersInfo.
        const Ref<CharacterData> data =
            selection->GetCharacterForDuel(side)->charactersInfo.at(costumes[side]).characterData;
        txtPlaceHolderCharacter[side]->text = data->unitName;
        imgHeadIcon[side]->sprite = data->visual.avatar;
    }
}

void UI_VersusArenaSelect::Check(Problems& problems) const { problems.Require(!arenaInfo.empty(), "needs arenaInfo"); }

void UI_PlayerLogoVersusArena::OnEnable() {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    // Hiding them all first means that an indexFaction other than 0 or 1 shows no logo.
    SetAllActive(logos, false);
    if (indexFaction == 0) ShowOnly(logos, selection->CurrentCharacterPlayerEquip());
    if (indexFaction == 1) ShowOnly(logos, selection->CurrentCharacterEnemyEquip());
}

// A fighter added to the roster without its logo here would face its foe with no logo at all.
void UI_PlayerLogoVersusArena::Check(Problems& problems) const {
    // Logos are picked by character index, so the lengths must agree: 12 characters with 11 logos
    // is reported.
    const auto roster = std::ssize(Content::Load<Object>(kRoster)->Get<CharacterSelection>()->characterDatabase);
    problems.Require(std::ssize(logos) == roster, "logos needs {} entries: one for each character in {}", roster,
                     kRoster);
}

}  // namespace tt
