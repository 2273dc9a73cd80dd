#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Image;
class Text;

/// Shows a section's timer or progress while it is played.
class UI_ObjectivePanel : public Component {
public:
    Ref<Text> ObjectiveText() const { return _objectiveText; }
    const std::vector<Ref<Image>>& ObjectiveIcons() const { return _objectiveIcons; }

private:
    Ref<Text> _objectiveText;
    std::vector<Ref<Image>> _objectiveIcons;

    TT_DESCRIBE(UI_ObjectivePanel, Component, _objectiveText, _objectiveIcons)
};

}  // namespace tt
