/*
 * Adds a unit to its holder, outlines it, and points the matching judge's SpecificUnit records at
 * this holder.
 */
#include "stage/objectives/specified_unit.h"

#include "match/hud/world/outline_hp_bar.h"
#include "stage/objectives/lose_objective.h"
#include "stage/objectives/win_objective.h"

namespace tt {

TT_REGISTER(SpecifiedUnit)

void SpecifiedUnit::AddUnit(Ref<Object> unit, bool isWinObjective) {
    // The judges erase fallen units from the list but leave this count, so a shorter list shows a
    // loss.
    ++count;
    specifiedUnits.push_back(unit);
    if (const Ref<OutlineHPBar> outline = unit->Get<OutlineHPBar>()) {
        isWinObjective ? outline->ActivateOutlineTarget() : outline->ActivateOutlineProtect();
        outline->SetMaskIndoor(true);
    }

    Ref<GameObjective> judge = GetInParent<LoseObjective>();
    if (isWinObjective) judge = GetInParent<WinObjective>();
    for (const Shared<Objective>& record : judge->objectives) {
        if (record->condition != ObjectiveCondition::SpecificUnit) continue;
        // A win record takes the latest holder, while a lose record keeps its first.
        if (isWinObjective || !record->unitSpecified) record->unitSpecified = this;
    }
}

}  // namespace tt
