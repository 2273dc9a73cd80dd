/*
 * Fits the list's height to its entries at the start and shows the collected check marks once
 * missionClear is set. The flag is set from outside, for instance by
 * UI_ObjectiveSpecifiedUnitInfo.
 */
#include "match/hud/objectives/ui_panel_objective.h"

#include "engine/ui/rect.h"
#include "match/show_all.h"

namespace tt {

constexpr float kListMargin = 10;
constexpr std::string_view kCheckMarkName = "Image Checkmark";

TT_REGISTER(UI_PanelObjective)

void UI_PanelObjective::OnStart() {
    for (const Ref<Object>& entry : contents) contentHeight += AreaOf(*entry).Size().y;
    // With contentHeight preset to 20 and two entries of 40, the height becomes 20 + 80 + 10 =
    // 110.
    rectContent->SetSizeDelta({rectContent->SizeDelta().x, contentHeight + kListMargin});
}

void UI_PanelObjective::OnFrame() {
    // Repeated each frame, so a mark collected after the clear is shown as well.
    if (missionClear) ShowAll(objectiveCheckMark, true);
}

void UI_PanelObjective::GetCheckMark(Ref<Object> entry) {
    // The entry may be the mark itself or hold it at some depth; one without a mark is ignored.
    const Ref<Object> mark = entry->Name() == kCheckMarkName ? entry : entry->FindDescendant(kCheckMarkName);
    if (mark) objectiveCheckMark.push_back(mark);
}

void UI_PanelObjective::Shrink(float height) { rectContent->SetSizeDelta(rectContent->SizeDelta() - Vec2(0, height)); }

}  // namespace tt
