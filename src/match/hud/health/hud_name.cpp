#include "match/hud/health/hud_name.h"

#include "characters/units/unit_base.h"
#include "core/color_tint.h"
#include "data/definitions/character_data.h"
#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "engine/ui/text.h"
#include "match/match_state.h"

namespace tt {

TT_REGISTER(HUD_Name)

void HUD_Name::OnStart() {
    if (Match::IsVersus())
        objPanel->SetActive(RuntimeData::Instance()->CurrentStageData()->gameMode == GameMode::Versus);
}

void HUD_Name::UpdatePanel(const UnitBase& unitBase) {
    const bool isPerson = RuntimeData::Instance()->players.at(playerIndex)->isPlayer;
    txtName->text = isPerson ? fmt::format("Player {}", playerIndex + 1) : "AI";
    txtName->color = isPerson ? unitBase.unitData->unitColorCode : ColorTint::Instance()->AIColor();
}

}  // namespace tt
