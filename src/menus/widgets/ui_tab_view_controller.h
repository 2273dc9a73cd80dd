/*
 * Declares a tab controller that ties a button, a page and a marker together in one record, and
 * keeps a copy of the selected record so that it can hide it later.
 */
#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Button;

/// Shows one of several pages, and at first the first.
class UI_TabViewController : public Component {
public:
    struct TabView {
        Ref<Button> tabButton;
        Ref<Object> tabPanel;
        Ref<Object> unselectedIndicator;

        // A tab that lacks any of the three gets no click handler, and its objects are left as
        // they are.
        bool IsComplete() const { return tabButton && tabPanel && unselectedIndicator; }
        void Show(bool selected) const;

        TT_RECORD(TabView, tabButton, tabPanel, unselectedIndicator)
    };

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Select(const TabView& tab);

    std::vector<TabView> _tabviews;
    TabView _selectedTabView;

    TT_DESCRIBE(UI_TabViewController, Component, _tabviews)
};

}  // namespace tt
