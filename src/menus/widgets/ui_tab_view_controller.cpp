/*
 * Wires the complete tabs to their pages on creation and goes back to the first tab on every
 * enable.
 */
#include "menus/widgets/ui_tab_view_controller.h"

#include "engine/ui/button.h"

namespace tt {

TT_REGISTER(UI_TabViewController)

void UI_TabViewController::TabView::Show(bool selected) const {
    if (!IsComplete()) return;
    unselectedIndicator->SetActive(!selected);
    tabPanel->SetActive(selected);
}

void UI_TabViewController::OnCreate() {
    for (const TabView& tab : _tabviews) {
        tab.Show(false);
        // The handler keeps its own copy of the tab, which stays valid after the loop has ended.
        if (tab.IsComplete()) tab.tabButton->onClick.Add(this, [this, tab] { Select(tab); });
    }
}

void UI_TabViewController::OnEnable() {
    if (!_tabviews.empty()) Select(_tabviews.front());
}

void UI_TabViewController::Select(const TabView& tab) {
    // Hiding comes first, so choosing the current tab again leaves it shown. Before the first
    // selection this is an empty tab, and Show does nothing.
    _selectedTabView.Show(false);
    _selectedTabView = tab;
    tab.Show(true);
}

}  // namespace tt
