/*
 * Flips a versus slot between person and computer and writes the slot's picks into RuntimeData. A
 * click changes the slot at once and starts a clip; the clip is what calls UpdatePanel and
 * AnimationFinished, so the panel changes in time with the animation. Three flags hold back clicks
 * and the idle clip.
 */
#include "menus/versus/ui_control_select.h"

#include "core/color_tint.h"
#include "core/utils/object_utils.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(UI_ControlSelect)

namespace {

// The index must be that of a filled slot in players, since the entry is dereferenced unchecked.
VersusContainer& Slot(int index) { return *RuntimeData::Instance()->players.at(index); }

}  // namespace

void UI_ControlSelect::OnEnable() {
    isAnimationDone = idleIsDone = isLock = true;
    RuntimeData::Instance()->OnIsPlayerChanged.Raise(Slot(playerIndex).isPlayer);
    UpdatePanel();
    imgIcon->color = SlotColor();
}

void UI_ControlSelect::OnFrame() {
    if (!isAnimationDone || !idleIsDone || isLock) return;
    thisAnimation->Play(idleAnimationTitle);
    // Holds back the next idle clip until delayToIdle has run out, counted from the start of this
    // one.
    idleIsDone = false;
    Start(DelayUtils::Delay(delayToIdle, [this] { idleIsDone = true; }));
}

void UI_ControlSelect::OnBtnControlSelectClicked() {
    // A click while locked or during a flip is dropped, so the slot cannot change again before its
    // clip has finished.
    if (!isAnimationDone || isLock) return;
    isAnimationDone = false;
    const bool isPlayer = !Slot(playerIndex).isPlayer;
    Slot(playerIndex).isPlayer = isPlayer;
    RuntimeData::Instance()->OnIsPlayerChanged.Raise(isPlayer);
    thisAnimation->Play(isPlayer ? playerAnimationTitle : cpuAnimationTitle);
}

void UI_ControlSelect::UpdatePanel() {
    const VersusContainer& slot = Slot(playerIndex);
    txtTitle->text = slot.isPlayer ? fmt::format("Player {}", slot.playerIndex) : "AI";
    imgPanel->color = SlotColor();
}

void UI_ControlSelect::OnSideCharacterIndexChanged(int index) {
    // Index and character are written together so that they agree; the costume index stays as it
    // was.
    Slot(playerIndex).currentCharacterIndex = index;
    Slot(playerIndex).currentCharacter = CharacterSelection::Instance()->GetCharacter(index);
}

void UI_ControlSelect::OnSideCharacterCostumeIndexChanged(int index) { Slot(playerIndex).currentCostumeIndex = index; }

Color UI_ControlSelect::SlotColor() const {
    return ColorTint::Instance()->SlotColor(playerIndex, Slot(playerIndex).isPlayer);
}

}  // namespace tt
