/*
 * Keeps a list of targets with an arrow for each, and shows an arrow while its unit is out of
 * sight. Each frame first drops the entries that are finished, then shows or hides the rest and
 * places those that are needed. Placing starts in screen pixels, where the target's position is
 * clamped to the edge and the arrow is turned; the canvas mode then decides whether that result is
 * used directly or converted to the canvas's local space.
 */
#include "match/hud/world/out_screen_indicator.h"

#include "match/camera/camera_behavior.h"
#include "match/camera/multiple_camera.h"

#include "characters/units/object_game_view_visibility.h"
#include "characters/units/unit_base.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "match/game_manager.h"
#include "match/hud/objectives/hud_objectives.h"
#include "match/hud/world/ui_world_indicator.h"
#include "match/match_state.h"

namespace tt {
namespace {

constexpr std::array<std::string_view, 3> kKinds{"Enemy", "Defeat", "Protect"};
/// Screen pixels; closer than this the arrow is taken to be on its target.
constexpr float kNoAim = 1e-5f;

Vec2 ClampInside(Vec2 point, const Bounds& area, Vec2 margin) {
    return {Clamp(point.x, area.min.x + margin.x, area.max.x - margin.x),
            Clamp(point.y, area.min.y + margin.y, area.max.y - margin.y)};
}

// A unit without a visibility index counts as in sight, so it gets no arrow.
bool IsOutOfSight(const UnitBase& unit) {
    return unit.onScreenVisibilityIndex && !unit.onScreenVisibilityIndex->isVisible;
}

}  // namespace

TT_REGISTER(OutScreenIndicator)
TT_REGISTER(IndicatorBehavior)

void OutScreenIndicator::AddTarget(Ref<Object> targetObject, std::string_view targetType) {
    const Ref<Object> arrow = InstantiateIndicators(targetType, targetObject);
    if (!arrow) return;
    targetIndicators.push_back({targetObject, arrow, arrow->Get<Rect>() ? arrow->Get<Rect>() : arrow->Add<Rect>()});
}

Ref<Object> OutScreenIndicator::InstantiateIndicators(std::string_view targetType, Ref<Object> target) {
    const auto known = std::ranges::find(kKinds, targetType);
    // A type that is not in the list falls back to kind 0, "Enemy".
    const std::size_t kind = known == kKinds.end() ? 0 : known - kKinds.begin();
    if (kind >= indicatorPrefab.size() || !indicatorPrefab[kind]) {
        Log::Warning("Indicator: {} = NULL!", kind);
        return {};
    }

    const Ref<Object> arrow = Instantiate(indicatorPrefab[kind], rctTrfCanvas);
    // Stays hidden until OnFrame finds the target out of sight, so it does not flash up unplaced.
    arrow->SetActive(false);
    if (const auto bar = arrow->Get<UI_WorldIndicator>()) bar->Init(GameManager::Instance()->firstPlayer, target);
    return arrow;
}

void OutScreenIndicator::RemoveTarget(Ref<Object> targetObject) {
    RemoveWhere([&](const Indicator& indicator) { return indicator.target == targetObject; });
}

// The test runs twice for each entry, before and after arrows are destroyed, so it has to depend
// on something other than the arrow. Erasing an entry only drops its references, which is why the
// arrow objects are destroyed first.
void OutScreenIndicator::RemoveWhere(const std::function<bool(const Indicator&)>& isDone) {
    for (const Indicator& indicator : targetIndicators) {
        if (isDone(indicator)) Destroy(indicator.indicatorUI);
    }
    std::erase_if(targetIndicators, isDone);
}

void OutScreenIndicator::OnFrame() {
    // Has to come before the loop below, which uses each target without checking that it still
    // exists. The end of the match clears the whole list.
    RemoveWhere([isOver = Match::IsOver()](const Indicator& indicator) { return isOver || !indicator.target; });

    const Ref<HUD_Objectives> objectives = HUD_Objectives::Instance();
    const bool isTutorialShowing = objectives && objectives->isDoingTutorial;
    for (const Indicator& indicator : targetIndicators) {
        const Ref<UnitBase> unit = indicator.target->Get<UnitBase>();
        // A target that is not a unit has no visibility to ask for, and its arrow is left as it
        // is.
        if (!unit) continue;
        const bool isNeeded = IsOutOfSight(*unit) && !isTutorialShowing;
        indicator.indicatorUI->SetActive(isNeeded);
        if (isNeeded) Place(indicator);
    }
}

void OutScreenIndicator::Place(const Indicator& indicator) const {
    switch (mainCanvas->Mode()) {
        case CanvasMode::Overlay: return ScreenOverlayUpdatePosition(indicator);
        case CanvasMode::Camera: return ScreenCameraUpdatePosition(indicator);
        case CanvasMode::World: return Log::Error("Err::Render mode type World doesn't have any handler");
    }
}

Vec2 OutScreenIndicator::AimFromEdge(const Indicator& indicator) const {
    const Vec2 target = activeCamera->WorldToScreen(indicator.target->Position());
    // Converts half the arrow's size from canvas units to pixels: 100 units wide on a view of
    // 1920, shown on a screen of 3840, gives 50 * 2 = 100 pixels of margin.
    const Vec2 halfSize = indicator.rectTransform->Size() / 2.0f * Screen::Size() / mainCanvas->ViewSize();
    Vec2 place = offset + ClampInside(target, {{}, Screen::Size()}, halfSize);
    // An arrow that would sit under the on-screen controls at the edge stands just above them instead.
    if (const Ref<MultipleCamera> cameras = MultipleCamera::Instance()) {
        const Vec3 controls = cameras->GetCameraByPlayer(0)->controlsFootprint;
        const Vec2 screen = Screen::Size();
        // The footprint holds fractions of the screen: x is the width taken on the left, y the
        // width on the right and z the height. With (0.2, 0.3, 0.4) on a screen of 1000 by 500, an
        // arrow left of 200 or right of 700 and below 200 is raised to 200 plus half its height.
        const bool isBesideControls = place.x < controls.x * screen.x || place.x > (1 - controls.y) * screen.x;
        if (isBesideControls && place.y < controls.z * screen.y) place.y = controls.z * screen.y + halfSize.y;
    }
    // A target right under the arrow gives it no way to point, and it stands upright.
    const Vec2 aim = target - place;
    // The arrows are drawn pointing up, hence the 90 taken off: a target straight above needs no
    // turn.
    indicator.indicatorUI->SetLocalAngle(length(aim) > kNoAim ? AngleOf(aim) - 90 : 0);
    return place;
}

void OutScreenIndicator::ScreenOverlayUpdatePosition(const Indicator& indicator) const {
    indicator.indicatorUI->SetPosition(AimFromEdge(indicator));
}

void OutScreenIndicator::ScreenCameraUpdatePosition(const Indicator& indicator) const {
    // The clamp is repeated in local space, where the arrow's size applies without the pixel
    // conversion.
    const Vec2 local = Ui::ScreenToLocal(*rctTrfCanvas, AimFromEdge(indicator));
    // Content that is tuned to this counts on the offset being added a second time.
    indicator.indicatorUI->SetLocalPosition(
        offset + ClampInside(local, AreaOf(*rctTrfCanvas), indicator.rectTransform->Size() / 2.0f));
}

void OutScreenIndicator::Check(Problems& problems) const {
    // The order of the prefabs has to follow kKinds too, as the index is shared; this compares
    // only the counts.
    problems.Require(indicatorPrefab.size() == kKinds.size(), "indicatorPrefab needs an arrow for each kind of target");
    problems.Require(mainCanvas && mainCanvas->Mode() != CanvasMode::World, "mainCanvas must fill the screen");
}

}  // namespace tt
