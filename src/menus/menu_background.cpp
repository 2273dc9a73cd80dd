/*
 * Matches the menu's surroundings to the chosen arena, by camera colour and by backdrop. Both
 * components read the selection once at start and can then follow changes, the camera through
 * CharacterSelection and the backdrops through the versus arena chooser.
 */
#include "menus/menu_background.h"

#include "data/definitions/versus_arena_info.h"
#include "data/state/character_selection.h"
#include "engine/render/camera.h"
#include "menus/menu_handler.h"
#include "menus/object_lists.h"
#include "menus/versus/ui_versus_arena_select.h"

namespace tt {

TT_REGISTER(CameraBackground)
TT_REGISTER(MenuBackground)

void CameraBackground::OnStart() {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    if (!selection) return;
    ShowArena(selection->ArenaSelected());
    // Without a MenuHandler the colour is set once and does not follow later choices.
    if (MenuHandler::Instance()) selection->OnArenaChange.Add(this, &CameraBackground::ShowArena);
}

void CameraBackground::ShowArena(BGArena arena) {
    Get<Camera>()->background = _backgroundColors.at(static_cast<int>(arena));
}

void CameraBackground::Check(Problems& problems) const {
    problems.Require(std::ssize(_backgroundColors) >= kEnumCount<BGArena>, "needs a colour for every arena");
    problems.Require(static_cast<bool>(Get<Camera>()), "needs a Camera beside it");
}

void MenuBackground::OnStart() {
    Activate(static_cast<int>(CharacterSelection::Instance()->ArenaSelected()));
    if (!isBGMenuOnly && arenaSelect) arenaSelect->OnArenaChange.Add(this, &MenuBackground::OnArenaChange);
}

void MenuBackground::Activate(int indexArena) {
    const int count = static_cast<int>(arenas.size());
    // With 6 backdrops, index 8 draws one at random; with 9 it means the ninth.
    ShowOnly(arenas, indexArena == kRandomArena && count <= kRandomArena ? Random::Range(0, count) : indexArena);
}

void MenuBackground::OnArenaChange(int indexArena, int indexStage) {
    const auto& arenaInfo = arenaSelect->GetArenaInfo();
    int backdrop = 0;
    for (int i = 0; i < std::ssize(arenaInfo); ++i) {
        // The position in the chooser's list becomes the backdrop index. The last match wins, and
        // no match leaves the first backdrop.
        if (arenaInfo[i]->arenaIndex == indexArena && arenaInfo[i]->stageIndex == indexStage) backdrop = i;
    }
    Activate(backdrop);
}

}  // namespace tt
