/*
 * Fills a versus slot's texts and images from the runtime data when the component is enabled. The
 * detail variant runs the base refresh first, then adds the result and the character's title.
 * Neither listens for changes, so a later one shows after the next update call.
 */
#include "match/panels/ui_versus_counter.h"

#include "core/color_tint.h"
#include "data/definitions/characters.h"
#include "data/state/runtime_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(UI_VersusCounter)
TT_REGISTER(UI_VersusDetail)

const VersusContainer& UI_VersusCounter::Slot() const { return *RuntimeData::Instance()->players.at(playerIndex); }

void UI_VersusCounter::UpdateCounter() {
    const VersusContainer& slot = Slot();
    txtWin->text = fmt::format("W:{}", slot.winCount);
    txtLose->text = fmt::format("L:{}", slot.loseCount);
    // The index counts from zero: slot 0 reads "Player 1".
    txtName->text = slot.isPlayer ? fmt::format("Player {}", playerIndex + 1) : "AI";
    txtName->color = ColorTint::Instance()->SlotColor(playerIndex, slot.isPlayer);
}

void UI_VersusDetail::OnEnable() {
    UI_VersusCounter::OnEnable();
    UpdateDetail();
}

void UI_VersusDetail::UpdateDetail() {
    const VersusContainer& slot = Slot();
    imgResult->sprite = resultSprite[slot.isTheWinner ? 1 : 0];
    // A slot without a character still shows its result; the title images keep what they had.
    if (!slot.currentCharacter) return;
    const Characters& character = *slot.currentCharacter;
    if (character.characterLogo.LogoImage()) {
        imgDinoTitleGlow->sprite = character.characterLogo.LogoBase();
        imgDinoTitle->sprite = character.characterLogo.LogoImage();
    } else {
        imgDinoTitle->sprite = character.costumeDisplays.at(slot.currentCostumeIndex);
    }
}

}  // namespace tt
