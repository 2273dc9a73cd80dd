#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace tt {

class Button;

/// The main menu's settings panel and its links.
class UIMenuButtonHandler : public Component {
public:
    /// `btnOthers` are the first three, in this order.
    enum ButtonIndex { kSettings, kRateUs, kMore, kMain = 9, kPrivacyPolicy };

    void OnButtonClicked(int indexBtn);
    /// Opens or closes the settings.
    void OpenPanel();

    void Check(Problems& problems) const override;

protected:
    void OnStart() override;

private:
    void Bind(Ref<Button> button, int index);

    std::vector<Ref<Button>> btnMain;
    Ref<Button> btnPrivacyPolicy;
    std::vector<Ref<Button>> btnOthers;
    std::string urlRateUs, urlMore, urlPrivacyPolicy;
    std::vector<Ref<Object>> panelSettings;
    bool isPanelOpened = false;

    TT_DESCRIBE(UIMenuButtonHandler, Component, btnMain, btnPrivacyPolicy, btnOthers, urlRateUs, urlMore,
                urlPrivacyPolicy, panelSettings, OnButtonClicked, OpenPanel)
};

}  // namespace tt
