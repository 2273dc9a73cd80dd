/*
 * Loads the content scene on top of the menu, shows the progress, and opens the menu when the load
 * is over. OnStart begins the load and the progress routine, while OnFrame watches for RuntimeData
 * to receive the database. The helpers are told first, and FinishLoading follows in a later frame:
 * it clears the panel, reads the saves and switches this component off. The opening scene runs
 * beside all this and does not wait for the content.
 */
#include "data/database/content_extension_loader.h"

#include "data/database/content_class_helper.h"
#include "data/saves/save_handler.h"
#include "data/state/runtime_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/animation_camera_menu.h"
#include "menus/menu_duel_manager.h"
#include "menus/menu_handler.h"

namespace tt {
namespace {

// In seconds. A load that ends sooner never moves the bar.
constexpr float kProgressDelay = 0.3f;
/// A little more than a load reports before it is done, so that the bar waits at 99%.
constexpr float kFullProgress = 0.91f;

}  // namespace

TT_REGISTER(ContentExtensionLoader)

void ContentExtensionLoader::Check(Problems& problems) const {
    problems.Require(loadingPanel && txtProgress && fillLoad, "needs loadingPanel, txtProgress and fillLoad");
    problems.Require(Scenes::Exists(contentDatabaseSceneExtensionName), "there is no scene '{}'",
                     contentDatabaseSceneExtensionName);
}

void ContentExtensionLoader::OnStart() {
    // A menu asked for before this point is forgotten, so DelayedOpenMenu has to be called after
    // the start.
    savedMenu = kNoMenu;
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    // The database is still there, so no load begins. asyncLoadData stays null, which OnFrame
    // reads as nothing left to wait for.
    if (runtime && runtime->contentDatabase) return;
    asyncLoadData = Scenes::LoadInBackground(contentDatabaseSceneExtensionName, LoadMode::Additive);
    Start(ShowProgress());
}

Routine ContentExtensionLoader::ShowProgress() {
    co_await Seconds(kProgressDelay);
    while (!asyncLoadData->isDone) {
        // A progress of 0.455 fills half the bar, and the clamp stops it at 1.
        const float fill = Clamp01(asyncLoadData->progress / kFullProgress);
        fillLoad->fillAmount = fill;
        txtProgress->text = fmt::format("Loading Content... {}%", RoundToInt(fill * 100));
        co_await NextFrame();
    }
}

void ContentExtensionLoader::OnFrame() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    // Tried again in each frame until PlayOpening finds all it needs and sets the flag.
    if (!runtime || !runtime->GameOpenRecently()) PlayOpening();
    if (!runtime) return;

    // With the database present, the first frame announces it and the next one finishes. Without
    // it, the other branch waits for a running load, but also finishes if that load ends and
    // brings no database.
    if (runtime->contentDatabase && !alreadyInvoke) {
        AnnounceData();
    } else if (runtime->contentDatabase || !asyncLoadData || asyncLoadData->isDone) {
        FinishLoading();
    }
}

// Once in a run: the curtain rises on the demo duel.
void ContentExtensionLoader::PlayOpening() {
    if (!menuHandler) return;
    const Ref<AnimationCameraMenu> curtain = menuHandler->animationCameraMenu;
    // Hidden first, so that the canvas stays out of sight in the frames before the duel manager
    // exists.
    curtain->ObjCanvasAnim()->SetActive(false);

    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    const Ref<MenuDuelManager> duel = MenuDuelManager::Instance();
    if (!runtime || !duel) return;
    runtime->SetGameOpenRecently(true);
    duel->SpawnCharacters();
    curtain->ObjCanvasAnim()->SetActive(true);
    curtain->Open();
}

void ContentExtensionLoader::AnnounceData() {
    // Keeps OnFrame from announcing again and lets it go on to FinishLoading.
    alreadyInvoke = true;
    for (const Ref<ContentClassHelper>& helper : contentClassHelpers) helper->OnDataLoaded.Raise();
}

void ContentExtensionLoader::FinishLoading() {
    if (loadingPanel) loadingPanel->SetActive(false);
    for (const Ref<Object>& blocker : blockers) blocker->SetActive(false);
    loaded = true;
    // Ends the calls to OnFrame, so the saves are read once in each visit.
    SetEnabled(false);

    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    // The saves are read once the load is over, and the campaign unlocks are validated after them,
    // so that they are judged by the loaded progress.
    SaveHandler::Instance()->Load();
    SaveHandler::Instance()->LoadDaily();
    runtime->ValidateCampaignUnlock();
    // RuntimeData keeps this flag, so on a later visit the panels are not reset and no first menu
    // is opened.
    if (runtime->CurtainLoaded()) return;

    runtime->SetCurtainLoaded(true);
    runtime->SetLastestCampaignPanelType(CampaignPanelType::SelectPanel);
    runtime->SetLastestVersusPanelType(VersusPanelType::SelectPanel);
    if (menuHandler) OpenFirstMenu();
}

void ContentExtensionLoader::OpenFirstMenu() {
    // kNoMenu is -2 and fails the first test, so OnLoad decides. So does any value from
    // VersusArena upwards.
    if (savedMenu >= 0 && savedMenu < static_cast<int>(MenuBranch::VersusArena)) {
        menuHandler->SetMenuBranch(static_cast<MenuBranch>(savedMenu));
    } else {
        menuHandler->OnLoad();
    }
}

}  // namespace tt
