/*
 * Shows a costume notice on one side of the screen. SetActive switches on the notice for the
 * requested direction, switches the others off and passes the details on to SetUnlockedCostume,
 * which picks the texts and buttons.
 */
#include "match/panels/ui_popup_unlock_characters.h"

#include "data/state/runtime_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(UnlockedRewardCostume)
TT_REGISTER(UI_PopupUnlockCharacters)

void UnlockedRewardCostume::SetUnlockedCostume(Sprite picture, std::string_view name, Color color, bool isEquipable,
                                               bool isSameCharacter) {
    _unlockedCostumeImage->sprite = picture;
    _unlockedCostumeName->text = name;
    _unlockedCostumeName->color = color;
    _unlockedMessageText->text = isSameCharacter ? _dinoUpgradeUnlockedMessage : _newDinoUnlockedMessage;
    _equipButtonText->text = isSameCharacter ? "OK" : "EQUIP";

    const MenuBranch branch = RuntimeData::Instance()->LatestBranchSelect();
    // An equipable costume of the same character leaves one button, the equip button reading OK,
    // so the separate OK is hidden. An equipable new character shows EQUIP and OK. Anything else
    // shows OK, joined by the versus button in the campaign and versus branches.
    _equipButtonObj->SetActive(isEquipable);
    _playVersusButtonObj->SetActive(!isEquipable && (branch == MenuBranch::Campaign || branch == MenuBranch::Versus));
    _okBtuttonObj->SetActive(!(isEquipable && isSameCharacter));
}

void UI_PopupUnlockCharacters::SetActive(PanelDirectionType type, Sprite picture, std::string_view name, Color color,
                                         bool isEquipable, bool isSameCharacter) {
    for (const UnlockSide& side : _unlockSides) {
        side.unlockRewardCostume->Owner()->SetActive(side.panelDirectionType == type);
    }
    GetActivePanel(type)->SetUnlockedCostume(picture, name, color, isEquipable, isSameCharacter);
}

Ref<UnlockedRewardCostume> UI_PopupUnlockCharacters::GetActivePanel(PanelDirectionType type) const {
    // Looks up by position, while SetActive compares the stored direction, so the list must follow
    // the enum's order.
    return _unlockSides.at(static_cast<int>(type)).unlockRewardCostume;
}

}  // namespace tt
