/*
 * Holds the rules by which several small components lock and release buttons. Each of them writes
 * interactable on its target, prompted by something different: a change of costume, the progress
 * of a game mode, a click just made, or its own enabling. Those that also show the state repaint
 * panel and content from a pair of colour sets through Paint. Two of them wait in routines, which
 * they stop before starting afresh.
 */
#include "menus/widgets/button_guards.h"

#include <array>

#include "core/utils/object_utils.h"
#include "data/state/character_selection.h"
#include "data/state/progress_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/object_lists.h"
#include "menus/selection/ui_character_selection.h"

namespace tt {

TT_REGISTER(Btn_CharacterDisabler)
TT_REGISTER(Btn_UnlockDisabler)
TT_REGISTER(Btn_ClickDelayHandler)
TT_REGISTER(Btn_InteractableDisabler)
TT_REGISTER(ButtonModeLocked)
TT_REGISTER(IrregularShapeButton)

namespace {

constexpr float kUnlockCheckDelay = 0.2f;

void Paint(const ColorUpdate& colors, Ref<Image> panel, std::initializer_list<Ref<Graphic>> content) {
    // The panel is optional; the content is coloured with or without it.
    if (panel) panel->color = colors.panel;
    ColorAll(content, colors.content);
}

}  // namespace

void Btn_CharacterDisabler::OnEnable() {
    Event<bool>& changed = CharacterSelection::Instance()->OnCurrentCharacterChanged;
    changed.Add(this, &Btn_CharacterDisabler::SetUsable);
    // Raised after this component has joined, so it hears the state itself. The event is shared,
    // so its other listeners are told again too. Without a selection the button keeps its state
    // until the next change.
    if (uiCharacterSelection) changed.Raise(uiCharacterSelection->IsCostumePlayable());
}

void Btn_CharacterDisabler::OnDisable() {
    // The selection may already be gone when this component is disabled, and then there is nothing
    // to leave.
    if (const auto selection = CharacterSelection::Instance()) selection->OnCurrentCharacterChanged.RemoveAllOf(this);
}

void Btn_CharacterDisabler::SetUsable(bool usable) {
    const ColorUpdate& colors = usable ? enableColorColor : disableColor;
    btnTarget->interactable = usable;
    Paint(colors, imgPanel, {imgIcon, txtDesc});
    ColorAll(imgOutlines, colors.content);
}

// Runs on creation and again on enabling. Stopping the earlier routine leaves a single check
// pending, 0.2 seconds after the latest call, and the buttons stay locked until then.
void Btn_UnlockDisabler::LockUntilChecked() {
    for (const Ref<Button> button : btnTarget) button->interactable = false;
    StopAllRoutines();
    Start(DelayUtils::Delay(kUnlockCheckDelay, [this] { ApplyState(); }));
}

void Btn_UnlockDisabler::ApplyState() {
    if (!useGameMode) return;
    const bool isOpen = ProgressUtils::CheckUnlockMode(gameMode);
    for (const Ref<Button> button : btnTarget) button->interactable = isOpen;
    SetAllActive(objEffectedWithLock, !isOpen);
    SetAllActive(objEffectedWithUnlock, isOpen);
    Paint(isOpen ? enableColorColor : disableColor, imgPanel, {imgOutline, imgIcon, txtDesc});
}

void Btn_ClickDelayHandler::OnCreate() { _button->onClick.Add(this, &Btn_ClickDelayHandler::OnClicked); }

void Btn_ClickDelayHandler::OnEnable() {
    StopAllRoutines();
    // Stopping the routines also stops a pending Recover, which would have cleared this flag. Left
    // set, it would make OnClicked ignore every later click.
    isClicked = false;
    if (isAlwaysInteractAble) _button->interactable = true;
}

void Btn_ClickDelayHandler::OnClicked() {
    // Sets the flag and tests its old value in one go: the first click finds false and goes on,
    // while another within the half second finds true and returns.
    if (std::exchange(isClicked, true)) return;
    _button->interactable = false;
    Start(Recover());
}

Routine Btn_ClickDelayHandler::Recover() {
    co_await Seconds(_clickedDelay);
    isClicked = false;
    _button->interactable = true;
}

void Btn_InteractableDisabler::SetInteractable(bool interactable) {
    if (btn) {
        btn->interactable = interactable;
    } else if (!btn.WasSet()) {
        Log::Error("Err::Button null");
    }
}

void IrregularShapeButton::OnStart() {
    for (const Ref<Image> image : _buttonImages) image->alphaThreshold = 1;
}

}  // namespace tt
