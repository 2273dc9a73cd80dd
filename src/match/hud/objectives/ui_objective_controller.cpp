/*
 * Builds the panel for an objective mode by finding the mode's entry and copying its message and
 * icon into a new instance under this object.
 */
#include "match/hud/objectives/ui_objective_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/hud/objectives/ui_objective_panel.h"

namespace tt {

TT_REGISTER(UI_ObjectiveController)

Ref<UI_ObjectivePanel> UI_ObjectiveController::GetObjectivePanel(ObjectiveModeType objectiveName) {
    const auto look = std::ranges::find(_objectiveUiDatas, objectiveName, &StageObjectiveUiData::ObjectiveName);
    // Tested before instantiating, so a mode without an entry leaves no blank panel behind.
    if (look == _objectiveUiDatas.end()) return {};
    const Ref<UI_ObjectivePanel> panel = Instantiate(_objectivePanelPrefab, Owner())->Get<UI_ObjectivePanel>();
    if (!panel) return {};

    panel->ObjectiveText()->text = look->ObjectiveMessage();
    for (const Ref<Image>& icon : panel->ObjectiveIcons()) icon->sprite = look->IconSprite();
    return panel;
}

}  // namespace tt
