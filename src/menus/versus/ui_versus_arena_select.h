#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core.h"

namespace tt {

class Image;
class StageInfo;
class Text;
class VersusArenaInfo;

/// Chooses one of the menu's versus stages, beginning with the one chosen last, and shows who will fight there.
class UI_VersusArenaSelect : public Component {
public:
    /// The arena's index, then the stage's.
    Event<int, int> OnArenaChange;

    /// Goes back to the saved choice, a moment later.
    void InitializeArena();
    /// Follow it with SelectStage, which announces both.
    void SelectArena(int index);
    void SelectStage(int index);
    void SelectArenaRandom();
    void SetStageArenaName(std::string_view name);
    void SetCharactersInfo();
    const std::vector<Ref<VersusArenaInfo>>& GetArenaInfo() const { return arenaInfo; }

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RestoreChoice();
    void UI_VersusArenaSelect_OnArenaChange(int indexArena, int indexStage);

    Ref<Object> menuPreviewArena;  ///< Shown while this chooser is.
    std::array<Ref<Text>, 2> txtPlaceHolderCharacter;
    std::array<Ref<Image>, 2> imgHeadIcon;
    std::vector<Ref<VersusArenaInfo>> arenaInfo;
    Ref<Text> txtStageArenaName;

    int currentArenaIndex = 0;
    int currentStageIndex = 0;
    Ref<StageInfo> _entry;  ///< Made at run time, so that the chosen stage is written into nobody's content.

    TT_DESCRIBE(UI_VersusArenaSelect, Component, menuPreviewArena, txtPlaceHolderCharacter, imgHeadIcon, arenaInfo,
                txtStageArenaName, OnArenaChange, InitializeArena, SelectArena, SelectStage, SelectArenaRandom)
};

/// Shows the logo of one side's character.
class UI_PlayerLogoVersusArena : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;

private:
    int indexFaction = 0;            ///< 0 is the first fighter and 1 the second.
    std::vector<Ref<Object>> logos;  ///< By character.

    TT_DESCRIBE(UI_PlayerLogoVersusArena, Component, indexFaction, logos)
};

}  // namespace tt
