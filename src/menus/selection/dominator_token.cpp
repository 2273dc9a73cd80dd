/*
 * Keeps the token as a flag in the daily mission data; Grant sets it before saving, so that the
 * save includes it.
 */
#include "menus/selection/dominator_token.h"

#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"

namespace tt {

bool DominatorToken::IsHeld() { return RuntimeData::Instance()->DailyMission().playerHasToken; }

void DominatorToken::Grant() {
    RuntimeData::Instance()->DailyMission().playerHasToken = true;
    RuntimeData::Instance()->SaveDailyData();
    CharacterSelection::Instance()->ValidateDominatorCostumeWithTokenPossession(true);
}

// Being unlocked is not enough: the portal must also have been opened.
bool DominatorToken::IsPortalOpen() {
    return RuntimeData::Instance()->IsRidazUnlock() && RuntimeData::Instance()->IsRidazOpened();
}

}  // namespace tt
