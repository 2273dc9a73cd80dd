/*
 * Sends a press of Escape first to PressWayBack, which looks through the scenes for marked buttons
 * and clicks the first that IsInSight accepts. The quit dialog is considered if that finds none.
 */
#include "menus/back_key.h"

#include "engine/input/input.h"
#include "engine/platform/leaving.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace tt {

TT_REGISTER(BackKeyTarget)
TT_REGISTER(BackKey)

namespace {

/// A button that a finger landing on its middle would press: shown, usable and not covered by a dialog.
bool IsInSight(const Object& object) {
    const Ref<Button> button = object.Get<Button>();
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    const Ref<Object> control = Ui::ControlAt(Ui::LocalToScreen(object, AreaOf(object).Center()));
    // The control at that point may be a part inside the button, which counts as the button
    // itself.
    return control && (control.TryGet() == &object || control->IsWithin(object));
}

}  // namespace

bool BackKey::PressWayBack() {
    for (const Ref<BackKeyTarget>& target : Scenes::FindAll<BackKeyTarget>()) {
        if (!target->IsActiveAndEnabled() || !IsInSight(*target->Owner())) continue;
        // IsInSight has already found a Button on this object, so there is one to click.
        target->Get<Button>()->Click();
        // Stopping here makes one press go back one step.
        return true;
    }
    return false;
}

void BackKey::OnFrame() {
    if (!Input::Pressed(Key::Escape) || PressWayBack()) return;
    if (mainMenu->IsActive() && !quitDialog->IsActive()) quitDialog->SetActive(true);
}

void BackKey::QuitGame() { Leaving::Request(); }

void BackKey::Check(Problems& problems) const {
    problems.Require(mainMenu && quitDialog, "needs the main menu and the question whether to quit");
}

}  // namespace tt
