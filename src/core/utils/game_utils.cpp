/*
 * Holds two small helpers: one names objective modes for display, the other clears the winner
 * flags of a versus match.
 */
#include "core/utils/game_utils.h"

#include "data/state/runtime_data.h"

namespace tt {

std::string MissionUtils::GetName(ObjectiveModeType objectiveType) {
    switch (objectiveType) {
        case ObjectiveModeType::Hunt: return "Rampage";
        // The shown names cross the enum's: \"Hunt\" on screen is TakeDown, while the member Hunt
        // reads \"Rampage\". Do not turn a shown name back into a mode.
        case ObjectiveModeType::TakeDown: return "Hunt";
        case ObjectiveModeType::DestroyBase: return "Assault";
        case ObjectiveModeType::DefendBase: return "Protect";
        default: return std::string(EnumName(objectiveType));
    }
}

void MultiPlayerUtils::ResetWhoWin() {
    for (const Shared<VersusContainer>& slot : RuntimeData::Instance()->players) slot->isTheWinner = false;
}

}  // namespace tt
