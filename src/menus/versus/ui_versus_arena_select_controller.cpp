/*
 * Runs the versus arena screen, from the buttons to the start of the match. Enabling connects the
 * buttons and selects the first arena, so a stage is in place before anything is clicked. Each
 * choice goes through SetVersusArena, which writes the stage to the shared state, and
 * UpdateSelectedButtonStage, which redraws the buttons. PlayVersus then adds the two fighters and
 * the screen type to that state and moves to the arena scene. While enabled, it also prepares the
 * character panel whenever the camera reports a closed screen.
 */
#include "menus/versus/ui_versus_arena_select_controller.h"

#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "match/loading/canvas_loader.h"
#include "menus/animation_camera_menu.h"
#include "menus/versus/btn_versus_arena_selection.h"
#include "menus/versus/ui_versus_character_select.h"
#include "menus/versus/ui_versus_panel_flow.h"
#include "services/audio/bgm_manager.h"

namespace tt {

TT_REGISTER(UI_VersusArenaSelectController)

namespace {
constexpr int kUltra = 3;
}  // namespace

void UI_VersusArenaSelectController::OnEnable() {
    InitiateAreaButtonPairs();
    if (const Ref<AnimationCameraMenu> camera = uiVersusPanelFlow->AnimationCamera()) {
        camera->OnScreenClosed.Add(this, &UI_VersusArenaSelectController::RegisterForVersusStage);
    }
}

void UI_VersusArenaSelectController::OnDisable() {
    if (!uiVersusPanelFlow) return;
    // Undoes the subscription made in OnEnable, which would otherwise be added again at each
    // enabling.
    if (const auto camera = uiVersusPanelFlow->AnimationCamera()) camera->OnScreenClosed.RemoveAllOf(this);
}

void UI_VersusArenaSelectController::InitiateAreaButtonPairs() {
    const auto connect = [this](Ref<Btn_VersusArenaSelection> button, auto action) {
        // OnDisable leaves the buttons connected, so without this removal a click would run its
        // action twice after a second enabling.
        button->SelectedButton()->onClick.RemoveAllOf(this);
        button->SelectedButton()->onClick.Add(this, action);
    };
    for (const ArenaButtonPair& pair : arenaAndButtonList) {
        // The pair is captured by value, because the click comes long after the loop's reference
        // has ended.
        connect(pair.buttonVersusSelection, [this, pair] { SelectArenaButtonPair(pair); });
    }
    connect(randomArenaButton, &UI_VersusArenaSelectController::SetRandomVersusArena);
    // Needs at least one pair in the list, which Check demands of an enabled controller.
    SelectArenaButtonPair(arenaAndButtonList.at(0));
}

void UI_VersusArenaSelectController::SelectArenaButtonPair(const ArenaButtonPair& pair) {
    SetVersusArena(pair.arenaInfo, pair.arenaPreviewScreenshot);
    UpdateSelectedButtonStage(pair.buttonVersusSelection);
}

void UI_VersusArenaSelectController::SetRandomVersusArena() {
    // The arena is drawn at the click, not at the start of the match. The player sees
    // randomArenaSprite in place of its screenshot, and another click draws again, perhaps the
    // same arena.
    SetVersusArena(Random::Pick(arenaAndButtonList).arenaInfo, randomArenaSprite);
    UpdateSelectedButtonStage(randomArenaButton);
}

void UI_VersusArenaSelectController::SetVersusArena(Ref<StageInfo> arenaInfo, Sprite preview) {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    stagePreviewImage->sprite = preview;
    runtimeData->isArenaRandom = false;
    // The background is taken from the stage itself, so the arena on show and the stage to be
    // played cannot differ.
    CharacterSelection::Instance()->SetArenaSelected(arenaInfo->stage->backgroundArena);
    // An arena chosen here sets the difficulty to 3, whatever it was before.
    runtimeData->SetVersusDifficulty(kUltra);
    runtimeData->versusStageInfo = runtimeData->currentStageInfo = arenaInfo;
    runtimeData->SetCurrentStageData(arenaInfo->stage);
}

void UI_VersusArenaSelectController::UpdateSelectedButtonStage(Ref<Btn_VersusArenaSelection> selected) {
    // One pass over all the buttons turns the chosen one on and the others off, so the former
    // choice need not be remembered.
    randomArenaButton->ToggleButton(randomArenaButton == selected);
    for (const ArenaButtonPair& pair : arenaAndButtonList) {
        pair.buttonVersusSelection->ToggleButton(pair.buttonVersusSelection == selected);
    }
}

void UI_VersusArenaSelectController::PlayVersus() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    // The stage that is at hand until one has been chosen here is a campaign's or a mission's, and must stay as it is.
    const Ref<StageData> stage = runtimeData->CurrentStageData();
    if (!stage || stage->gameMode != GameMode::Versus) return;

    // The foe takes the place of the first unit in the first section, so the stage needs both. It
    // is written into the stage object itself and stays there until it is replaced.
    stage->sections.at(0)->unitToDefeat.at(0) =
        selection->GetCharacterForDuel(1)->prefabCharacter.at(selection->CurrentCostumeEnemyEquip()).Get();
    runtimeData->SetPlayerCharacter(
        selection->GetCharacterForDuel(0)->prefabCharacter.at(selection->CurrentCostumePlayerEquip()));
    uiVersusPanelFlow->VersusCharacterSelect()->ValidateTokenUsage();

    // Music is optional here: with no BGMManager the match starts all the same.
    if (const Ref<BGMManager> music = BGMManager::Instance()) music->SetIsVersus(true);
    // Must come before the scene change, like the other settings, and relies on the slots'
    // isPlayer values being final.
    DetectScreenType();
    runtimeData->isMultiplayerVersus = true;
    CanvasLoader::Instance()->MoveScene("Building Arena");
}

// Two people get their stored layout, or the split screen if they have none. Two computers get the
// zooming view, and a person in slot 0 against a computer gets the normal one.
void UI_VersusArenaSelectController::DetectScreenType() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    if (runtimeData->IsAllPlayerActive()) {
        runtimeData->LoadScreenType();
        // After loading, LandscapeNormal counts as no choice, since it is not one of the two
        // layouts for two people.
        const bool hasChosen = runtimeData->GetScreenType() != ScreenType::LandscapeNormal;
        if (!hasChosen) runtimeData->SetScreenType(ScreenType::LandscapeSplit);
    } else if (runtimeData->IsAllPlayerUnActive()) {
        runtimeData->SetScreenType(ScreenType::LandscapeZoom);
    } else if (runtimeData->players.at(0)->isPlayer) {
        runtimeData->SetScreenType(ScreenType::LandscapeNormal);
    }
}

void UI_VersusArenaSelectController::RegisterForVersusStage() {
    const Ref<UI_VersusCharacterSelect> sides = uiVersusPanelFlow->VersusCharacterSelect();
    sides->CheckAvailableCharacter();
    sides->OpenPanel(0);
    sides->AddFactionIndex(1);
}

void UI_VersusArenaSelectController::Check(Problems& problems) const {
    problems.Require(static_cast<bool>(uiVersusPanelFlow), "needs uiVersusPanelFlow");
    // A disabled controller may go without these, because it is OnEnable that reads the first pair
    // and the random button.
    problems.Require(!IsEnabled() || (!arenaAndButtonList.empty() && randomArenaButton),
                     "needs arenas and a random button, unless it is disabled");
    for (const ArenaButtonPair& pair : arenaAndButtonList) {
        // SetVersusArena reads the stage through arenaInfo without a test, so a gap would fail at
        // the click.
        problems.Require(pair.arenaInfo && pair.arenaInfo->stage, "every arenaInfo needs its stage");
    }
}

}  // namespace tt
