#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Text;
enum class ScreenType;

/// Titles the pause panel, and shows the pieces of it that suit the mode and the screen layout.
class PanelPauseInfo : public Component {
public:
    void UpdatePanel(bool isMultiPlayerVersus, ScreenType screenType);

protected:
    void OnStart() override;

private:
    Ref<Text> txtPause;
    std::vector<Ref<Object>> shownOnMultiplayerVersus;
    std::vector<Ref<Object>> notShownOnMultiplayerVersus;
    // These two go by whether the layout is one of those for two people.
    std::vector<Ref<Object>> shownOnMultiplayerVersusAndScreenType;
    std::vector<Ref<Object>> notShownOnMultiplayerVersusAndScreenType;

    TT_DESCRIBE(PanelPauseInfo, Component, txtPause, shownOnMultiplayerVersus, notShownOnMultiplayerVersus,
                shownOnMultiplayerVersusAndScreenType, notShownOnMultiplayerVersusAndScreenType)
};

}  // namespace tt
