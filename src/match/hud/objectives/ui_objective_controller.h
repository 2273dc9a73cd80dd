#pragma once

#include <vector>

#include "engine/core.h"
#include "match/hud/objectives/stage_objective_ui_data.h"

namespace tt {

class UI_ObjectivePanel;

/// The parent of a layout's intro boxes and objective panels.
class UI_ObjectiveController : public Component {
public:
    /// A new panel, or none for a mode that has no entry.
    Ref<UI_ObjectivePanel> GetObjectivePanel(ObjectiveModeType objectiveName);

private:
    Ref<Object> _objectivePanelPrefab;
    std::vector<StageObjectiveUiData> _objectiveUiDatas;

    TT_DESCRIBE(UI_ObjectiveController, Component, _objectivePanelPrefab, _objectiveUiDatas)
};

}  // namespace tt
