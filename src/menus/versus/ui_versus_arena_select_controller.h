#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class Btn_VersusArenaSelection;
class Image;
class StageInfo;
class UI_VersusPanelFlow;

/// Starts a duel. While it is enabled it also offers arenas of its own, as buttons with a picture; disable it to leave
/// the choice to UI_VersusArenaSelect.
class UI_VersusArenaSelectController : public Component {
public:
    struct ArenaButtonPair {
        Ref<StageInfo> arenaInfo;
        Ref<Btn_VersusArenaSelection> buttonVersusSelection;
        Sprite arenaPreviewScreenshot;

        TT_RECORD(ArenaButtonPair, arenaInfo, buttonVersusSelection, arenaPreviewScreenshot)
    };

    void SelectArenaButtonPair(const ArenaButtonPair& pair);
    /// Keeps the result a secret.
    void SetRandomVersusArena();
    /// It checks no lock: the way here has to.
    void PlayVersus();
    /// Chooses the screen layout by who controls the two fighters.
    static void DetectScreenType();

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitiateAreaButtonPairs();
    void SetVersusArena(Ref<StageInfo> arenaInfo, Sprite preview);
    void UpdateSelectedButtonStage(Ref<Btn_VersusArenaSelection> selected);
    /// Has the set-up come back to the second fighter.
    void RegisterForVersusStage();

    Ref<Btn_VersusArenaSelection> randomArenaButton;
    Sprite randomArenaSprite;
    std::vector<ArenaButtonPair> arenaAndButtonList;
    Ref<Image> stagePreviewImage;
    Ref<UI_VersusPanelFlow> uiVersusPanelFlow;

    TT_DESCRIBE(UI_VersusArenaSelectController, Component, randomArenaButton, randomArenaSprite, arenaAndButtonList,
                stagePreviewImage, uiVersusPanelFlow, PlayVersus)
};

}  // namespace tt
