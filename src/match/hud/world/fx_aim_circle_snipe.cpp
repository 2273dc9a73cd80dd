/*
 * Shows either the aiming object or the locked one, never both.
 */
#include "match/hud/world/fx_aim_circle_snipe.h"

namespace tt {

TT_REGISTER(FX_Aim_Circle_Snipe)

void FX_Aim_Circle_Snipe::ShowLocked(bool isLocked) {
    aiming->SetActive(!isLocked);
    aimLocked->SetActive(isLocked);
}

}  // namespace tt
