#pragma once

#include "engine/core.h"

namespace tt {

class Text;

/// The heading that says whose fighter is being chosen.
class UI_DuelTextDisplay : public Component {
protected:
    void OnEnable() override;

private:
    int player = 0;  ///< The slot: 0 or 1.
    Ref<Text> txt;

    TT_DESCRIBE(UI_DuelTextDisplay, Component, player, txt)
};

}  // namespace tt
