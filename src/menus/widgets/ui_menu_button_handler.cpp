/*
 * Gives the menu's buttons an index at the start and sends their clicks through one switch.
 * Settings toggles the panel, while the links and the main buttons close it if it is open.
 */
#include "menus/widgets/ui_menu_button_handler.h"

#include "engine/platform/links.h"
#include "engine/ui/button.h"
#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(UIMenuButtonHandler)

void UIMenuButtonHandler::OnStart() {
    // The position in the list becomes the index, so the order must match ButtonIndex. Positions 3
    // to 8 would reach the default case and do nothing.
    for (int i = 0; i < std::ssize(btnOthers); ++i) Bind(btnOthers[i], i);
    for (const Ref<Button> button : btnMain) Bind(button, kMain);
    Bind(btnPrivacyPolicy, kPrivacyPolicy);
}

void UIMenuButtonHandler::Bind(Ref<Button> button, int index) {
    if (button) button->onClick.Add(this, [this, index] { OnButtonClicked(index); });
}

void UIMenuButtonHandler::OnButtonClicked(int indexBtn) {
    switch (indexBtn) {
        // Returns at once, because the check after the switch would see the panel open and close
        // it again.
        case kSettings: return OpenPanel();
        case kRateUs: Links::Open(urlRateUs); break;
        case kMore: Links::Open(urlMore); break;
        case kPrivacyPolicy: Links::Open(urlPrivacyPolicy); break;
        case kMain: break;
        default: return;
    }
    // OpenPanel is a toggle, so it closes the panel only when called while it is open.
    if (isPanelOpened) OpenPanel();
}

void UIMenuButtonHandler::OpenPanel() {
    isPanelOpened = !isPanelOpened;
    SetAllActive(panelSettings, isPanelOpened);
}

void UIMenuButtonHandler::Check(Problems& problems) const {
    const auto requireAddress = [&](Ref<Button> button, const std::string& url) {
        if (!button || !url.empty()) return;
        problems.Require(!button->Owner()->IsActiveSelf(), "'{}' must stay inactive while it has no address",
                         button->Owner()->Name());
    };
    // A shorter list is allowed, so the size is tested before the entry is read.
    if (std::ssize(btnOthers) > kRateUs) requireAddress(btnOthers[kRateUs], urlRateUs);
    if (std::ssize(btnOthers) > kMore) requireAddress(btnOthers[kMore], urlMore);
    requireAddress(btnPrivacyPolicy, urlPrivacyPolicy);
}

}  // namespace tt
