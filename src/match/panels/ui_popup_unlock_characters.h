/*
 * Declares a costume notice and the component that holds one for each side of the screen. Callers
 * use UI_PopupUnlockCharacters, which picks the side and hands the costume's details to the notice
 * there.
 */
#pragma once

#include <vector>

#include "core/game_types.h"
#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class Image;
class Text;

/// A notice of a new costume, with the choices that suit it.
class UnlockedRewardCostume : public Component {
public:
    void SetUnlockedCostume(Sprite picture, std::string_view name, Color color, bool isEquipable, bool isSameCharacter);

private:
    Ref<Image> _unlockedCostumeImage;
    Ref<Text> _unlockedCostumeName;
    // Doubles as the OK button when the costume belongs to the same character.
    Ref<Object> _equipButtonObj;
    Ref<Text> _equipButtonText;
    // Offered only for a costume that cannot be equipped.
    Ref<Object> _playVersusButtonObj;
    // Hidden only when the equip button already reads OK.
    Ref<Object> _okBtuttonObj;
    Ref<Text> _unlockedMessageText;
    std::string _newDinoUnlockedMessage;
    std::string _dinoUpgradeUnlockedMessage;

    TT_DESCRIBE(UnlockedRewardCostume, Component, _unlockedCostumeImage, _unlockedCostumeName, _equipButtonObj,
                _equipButtonText, _playVersusButtonObj, _okBtuttonObj, _unlockedMessageText, _newDinoUnlockedMessage,
                _dinoUpgradeUnlockedMessage)
};

// Ties a notice to its direction, which must match the record's place in the list.
struct UnlockSide {
    PanelDirectionType panelDirectionType = PanelDirectionType::Left;
    Ref<UnlockedRewardCostume> unlockRewardCostume;

    TT_RECORD(UnlockSide, panelDirectionType, unlockRewardCostume)
};

/// Shows that notice on the left of the screen or on the right.
class UI_PopupUnlockCharacters : public Component {
public:
    void SetActive(PanelDirectionType type, Sprite picture, std::string_view name, Color color, bool isEquipable,
                   bool isSameCharacter);
    // Gives that side's notice whether or not it is switched on.
    Ref<UnlockedRewardCostume> GetActivePanel(PanelDirectionType type) const;

private:
    std::vector<UnlockSide> _unlockSides;  ///< Left, then right.

    TT_DESCRIBE(UI_PopupUnlockCharacters, Component, _unlockSides)
};

}  // namespace tt
