/*
 * Fills the shared match state for one fighter and then moves to the arena scene. StartWithPick
 * looks up the equipped character and costume, and hands them to Start only if they can be used.
 */
#include "menus/solo_match.h"

#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "match/loading/canvas_loader.h"

namespace tt {

void SoloMatch::Start(const StageData& stage, const Characters& character, int costume) {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    runtimeData->SetScreenType(ScreenType::LandscapeNormal);
    runtimeData->isMultiplayerVersus = false;
    // The costume is an index into prefabCharacter and must exist there.
    runtimeData->SetPlayerCharacter(character.prefabCharacter.at(costume));
    runtimeData->SetIsUseDominatorAura(character.isDominator);
    CharacterSelection::Instance()->SetArenaSelected(stage.backgroundArena);
    // The scene change comes last, so that the new scene finds the settings above in place.
    CanvasLoader::Instance()->MoveScene("Building Arena");
}

bool SoloMatch::StartWithPick(const StageData& stage) {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    const Ref<Characters> character = selection->GetCharacter(selection->CurrentCharacterPlayerEquip());
    const int costume = selection->CurrentCostumePlayerEquip();
    if (!character || !character->IsCostumeUnlocked(costume)) return false;
    Start(stage, *character, costume);
    return true;
}

}  // namespace tt
