#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class UI_CharacterSelection;

/// The panel of one side. Its fighter's figure is that of the selection.
struct FactionCharacterSelection {
    Ref<UI_CharacterSelection> characterSelection;
    Ref<Object> factionPanel;  ///< Shown while this side is being chosen.

    TT_RECORD(FactionCharacterSelection, characterSelection, factionPanel)
};

struct VersusMenuPanel {
    std::vector<Ref<Object>> objPanel;

    TT_RECORD(VersusMenuPanel, objPanel)
};

/// Has the two fighters of a duel chosen, one after the other.
class UI_VersusCharacterSelect : public Component {
public:
    int SideIndex() const { return sideIndex; }
    void SetFactionIndex(int factionIndex);
    /// Stays put while the side shows a locked costume.
    void AddFactionIndex(int addedIndex);
    /// Replaces a locked costume instead.
    void AddFactionIndexForBackButton(int addedIndex);
    void OpenPanel(int index);
    void CheckAvailableCharacter();
    void DelayCheckAvailableCharacter();
    /// Notes whether a person takes a Dominator into the duel.
    void ValidateTokenUsage();

protected:
    void OnEnable() override;

private:
    void MoveBy(int sides);

    int sideIndex = 0;
    std::vector<FactionCharacterSelection> factionCharacterSelections;
    std::vector<VersusMenuPanel> menus;

    TT_DESCRIBE(UI_VersusCharacterSelect, Component, factionCharacterSelections, menus, SetFactionIndex,
                AddFactionIndex, AddFactionIndexForBackButton, OpenPanel, CheckAvailableCharacter,
                DelayCheckAvailableCharacter, ValidateTokenUsage)
};

}  // namespace tt
