#include "match/hud/health/hud_name.h"

#include "core/color_tint.h"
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

void HUD_Name::UpdatePanel(const UnitBase& /*unitBase*/) {
    const bool isPerson = RuntimeData::Instance()->players.at(playerIndex)->isPlayer;
    txtName->text = isPerson ? fmt::format("Player {}", playerIndex + 1) : "AI";
    // The slot's colour, as the marker over the fighter's head and the result panel show it.
    txtName->color = ColorTint::Instance()->SlotColor(playerIndex, isPerson);
}

}  // namespace tt
