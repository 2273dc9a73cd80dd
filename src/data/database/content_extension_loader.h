#pragma once

#include "engine/core.h"

namespace tt {

class ContentClassHelper;
class Image;
class MenuHandler;
class Text;

/// Brings the content database into the menu scene, reads the saves against it, and then lets the player in.
class ContentExtensionLoader : public Component {
public:
    /// Asks for a MenuBranch to open once everything has loaded.
    void DelayedOpenMenu(int index) { savedMenu = index; }
    /// Shows the loading panel for as long as there is something to wait for.
    void CheckLoad() { loadingPanel->SetActive(!loaded); }
    void Check(Problems& problems) const override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    static constexpr int kNoMenu = -2;

    Routine ShowProgress();
    void PlayOpening();
    void AnnounceData();
    void FinishLoading();
    void OpenFirstMenu();

    Ref<Object> loadingPanel;
    Ref<Text> txtProgress;
    Ref<Image> fillLoad;
    std::vector<Ref<Object>> blockers;  ///< They swallow touches meanwhile.
    Ref<MenuHandler> menuHandler;
    std::string contentDatabaseSceneExtensionName = "Content Database Expansion";
    std::vector<Ref<ContentClassHelper>> contentClassHelpers;

    Shared<SceneLoad> asyncLoadData;
    bool loaded = false;
    bool alreadyInvoke = false;
    int savedMenu = kNoMenu;

    TT_DESCRIBE(ContentExtensionLoader, Component, loadingPanel, txtProgress, fillLoad, blockers, menuHandler,
                contentDatabaseSceneExtensionName, contentClassHelpers, DelayedOpenMenu, CheckLoad)
};

}  // namespace tt
