/*
 * Drives the display of a revive offer: its texts, the countdown line, a portrait built at start,
 * and an overlay that is dimmed and untouchable while the panel is enabled. Nothing counts down
 * here; the caller passes in the seconds left.
 */
#include "match/panels/ui_panel_revive.h"

#include "characters/fighters/presentation/character_visual.h"
#include "data/state/runtime_data.h"
#include "engine/render/sorting.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "match/revive_system.h"

namespace tt {
namespace {

constexpr int kPortraitOrder = 150;
constexpr float kDimmedOverlayAlpha = 0.2f;

}  // namespace

TT_REGISTER(UI_PanelRevive)

void UI_PanelRevive::SetTextReviveLeft(int revives) { txtReviveLeft->text = fmt::format("REVIVE LEFT : {}", revives); }

// Rounded up, so 4.2 seconds reads 5, and 0 appears only when the time is up.
void UI_PanelRevive::SetTextReviveTime(float seconds) { txtReviveTime->text = std::to_string(CeilToInt(seconds)); }

void UI_PanelRevive::ScalingRectLine(float seconds) {
    // The scale is the share of the offer still left, so half the time gives 0.5. With the default
    // limits the line stops shrinking at 0.1, even at 0 seconds.
    rectLine->SetLocalScale(Vec3(Clamp(seconds / ReviveSystem::kOfferSeconds, minScaleX, maxScaleX), 1, 1));
}

void UI_PanelRevive::SetTextReviveButton(std::string_view words) { txtReviveButton->text = words; }

void UI_PanelRevive::OnStart() {
    // The copy must not wake before its behaviours are gone.
    characterVisualParent->SetActive(false);
    CreatePortrait();
    characterVisualParent->SetActive(true);
}

void UI_PanelRevive::DimOverlay(bool isDimmed) {
    if (!overlay) return;
    overlay->alpha = isDimmed ? kDimmedOverlayAlpha : 1;
    overlay->touchable = !isDimmed;
}

void UI_PanelRevive::CreatePortrait() {
    // From the template, since the hero itself lies in the pose that it fell in.
    const Ref<Object> hero = RuntimeData::Instance()->PlayerCharacter();
    const Ref<CharacterVisual> visual = hero ? hero->Get<CharacterVisual>() : nullptr;
    // If any of these is missing the panel simply goes without a portrait; its texts and countdown
    // do not depend on one.
    if (!visual || !visual->CharacterVisualObject() || !visual->ReviveScreenAnimatorOverrider()) return;

    const Ref<Object> model = visual->MakeRevivePortrait(characterVisualParent, disabledObUiTag);
    model->SetLocalPosition(visual->ReviveScreenVisualPosition());
    model->SetLocalAngles({});
    // The parent is switched off while this runs, so inactive groups must be included.
    for (const Ref<SortingGroup>& group : model->GetAllInChildren<SortingGroup>(Inactive::Include)) {
        // Only the body's groups move to the UI layer; the others keep their own sorting.
        if (!group->Owner()->HasTag(CharacterVisual::kBodyTag)) continue;
        group->SetSortingLayer("UI");
        group->order = kPortraitOrder;
    }
}

void UI_PanelRevive::Check(Problems& problems) const {
    problems.Require(Tags::IsKnown(disabledObUiTag), "settings/tags.yaml has no tag '{}'", disabledObUiTag);
}

}  // namespace tt
