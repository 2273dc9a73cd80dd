/*
 * Keeps one health bar in step with a unit or an army's war pool, through events instead of
 * polling. For a unit the share is computed from its health at each change, whereas the pool
 * passes its share straight to ShowFill.
 */
#include "match/hud/objectives/ui_specified_unit_info.h"

#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "engine/ui/image.h"
#include "stage/objectives/lose_objective.h"
#include "stage/objectives/war_cumulatif_hp.h"
#include "stage/objectives/win_objective.h"

namespace tt {

constexpr float kAllButFull = 0.999f;

TT_REGISTER(UI_SpecifiedUnitInfo)

void UI_SpecifiedUnitInfo::GetUnit(Ref<Object> unitPass) {
    unit = unitPass;
    const Ref<UnitBase> body = unit->Get<UnitBase>();
    if (!body) return;
    GetInfo(body->unitData->visual.avatar);
    body->OnDecreaseHp.Add(this, &UI_SpecifiedUnitInfo::OnUnitHPChange);
    body->OnRecieveHp.Add(this, &UI_SpecifiedUnitInfo::OnUnitHPChange);
    // The entry removes itself, so the list need not remember which entry belongs to which unit.
    body->OnDie.Add(this, [this] { Destroy(Owner()); });
}

void UI_SpecifiedUnitInfo::InitializeWarForces(Ref<GameObjective> gameObjective, bool isWin) {
    const Ref<WarCumulatifHP> army =
        isWin ? gameObjective->Get<WinObjective>()->enemyWarHp : gameObjective->Get<LoseObjective>()->playerWarHp;
    // An objective without a war pool leaves the bar as the caller set it.
    if (!army) return;
    army->OnDecrease.Add(this, &UI_SpecifiedUnitInfo::ShowFill);
    army->OnZero.Add(this, &UI_SpecifiedUnitInfo::ShowFill);
}

void UI_SpecifiedUnitInfo::GetInfo(Sprite icon) { unitIcon->sprite = icon; }

void UI_SpecifiedUnitInfo::UpdateHpBar() { ShowFill(kAllButFull); }

void UI_SpecifiedUnitInfo::OnUnitHPChange() {
    const UnitBase& body = *unit->Get<UnitBase>();
    // Serves losses and gains alike: 30 health out of 120 fills a quarter of the bar.
    ShowFill(body.currentHealth / body.maxHealth);
}

void UI_SpecifiedUnitInfo::ShowFill(float share) {
    // The bar is optional, unlike the icon, which GetInfo uses unchecked.
    if (hpFill) hpFill->fillAmount = share;
}

}  // namespace tt
