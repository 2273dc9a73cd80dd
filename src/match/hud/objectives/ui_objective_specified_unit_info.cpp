/*
 * Lists health entries for units or whole armies, and grows its own rectangle as they are added.
 * Each entry follows its health by itself; the list listens for deaths to shrink the enclosing
 * UI_PanelObjective and, when a fighter dies, to set missionClear if none of its units is left
 * alive. The handlers use that panel unchecked, so the list has to sit within one.
 */
#include "match/hud/objectives/ui_objective_specified_unit_info.h"

#include "characters/units/unit_base.h"
#include "core/utils/ui_utils.h"
#include "engine/ui/image.h"
#include "match/hud/objectives/ui_panel_objective.h"
#include "match/hud/objectives/ui_specified_unit_info.h"

namespace tt {

constexpr float kEmptyListHeight = 35;
constexpr float kEntryHeight = 40;
constexpr float kEntryGap = 3;

TT_REGISTER(UI_ObjectiveSpecifiedUnitInfo)
TT_REGISTER(UI_ObjectiveSpecifiedUnitProtect)

void UI_ObjectiveSpecifiedUnitInfo::OnStart() { RectTransformUtils::SetSizeDeltaY(Get<Rect>(), kEmptyListHeight); }

void UI_ObjectiveSpecifiedUnitInfo::ChangeSize() {
    // Once OnStart has set the height to 35, two entries bring it to 35 + 2 × (40 + 3) = 121.
    RectTransformUtils::ChangeSizeDeltaYBy(Get<Rect>(), kEntryHeight + kEntryGap);
}

Ref<UI_SpecifiedUnitInfo> UI_ObjectiveSpecifiedUnitInfo::CreateEntry() {
    return Instantiate(specifiefUnitInfoPrefab, Owner())->Get<UI_SpecifiedUnitInfo>();
}

void UI_ObjectiveSpecifiedUnitInfo::AddWarForces(Ref<GameObjective> objective, bool isWin) {
    const Ref<UI_SpecifiedUnitInfo> entry = CreateEntry();
    entry->GetInfo(spriteGroupForces);
    entry->unitIcon->color = colorGroupForcesColor;
    // The war pool reports only decreases and reaching zero, so the bar is filled here to be right
    // until the first loss.
    entry->hpFill->fillAmount = 1;
    ChangeSize();
    entry->InitializeWarForces(objective, isWin);
}

void UI_ObjectiveSpecifiedUnitInfo::AddSpecifiedUnit(Ref<Object> unit) {
    CreateEntry()->GetUnit(unit);
    specifiedUnits.push_back(unit);
    ChangeSize();

    const Ref<UnitBase> body = unit->Get<UnitBase>();
    // Without a UnitBase there is no death to follow. The unit is still in the list, where
    // OnFighterDied counts it as not alive.
    if (!body) return;
    // The loss of a building or item only shrinks the panel, while a fighter's death also tests
    // the whole list, structures included.
    const bool isStructure = body->type == UnitType::Building || body->type == UnitType::Item;
    body->OnDie.Add(this, isStructure ? &UI_ObjectiveSpecifiedUnitInfo::OnStructureDestroyed
                                      : &UI_ObjectiveSpecifiedUnitInfo::OnFighterDied);
}

void UI_ObjectiveSpecifiedUnitInfo::OnFighterDied() {
    const Ref<UI_PanelObjective> panel = GetInParent<UI_PanelObjective>();
    panel->Shrink(kEntryHeight);
    const auto isAlive = [](const Ref<Object>& unit) {
        return unit && unit->Get<UnitBase>() && unit->Get<UnitBase>()->isAlive;
    };
    if (std::ranges::none_of(specifiedUnits, isAlive)) panel->missionClear = true;
}

void UI_ObjectiveSpecifiedUnitInfo::OnStructureDestroyed() { GetInParent<UI_PanelObjective>()->Shrink(kEntryHeight); }

Ref<UI_ObjectiveSpecifiedUnitProtect> UI_ObjectiveSpecifiedUnitProtect::Instance() {
    return World::Local<Ref<UI_ObjectiveSpecifiedUnitProtect>>();
}

void UI_ObjectiveSpecifiedUnitProtect::OnCreate() { World::Local<Ref<UI_ObjectiveSpecifiedUnitProtect>>() = this; }

void UI_ObjectiveSpecifiedUnitProtect::AddSpecifiedUnit(Ref<Object> unit) {
    UI_ObjectiveSpecifiedUnitInfo::AddSpecifiedUnit(unit);
    Log::Debug("GOT YO");
    CreateEntry()->GetUnit(unit);
}

}  // namespace tt
