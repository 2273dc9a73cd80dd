/*
 * Indexes the listed settings by faction; try_emplace keeps the first entry when a faction appears
 * twice.
 */
#include "core/targeting/faction_data.h"

namespace tt {

TT_REGISTER(FactionManager)
TT_REGISTER(FactionSide)

void FactionManager::Initialize() {
    for (const FactionDataWrapper& entry : _factionDataWraps) {
        _factionDataDict.try_emplace(entry._unitFaction, entry._factionData);
    }
}

}  // namespace tt
