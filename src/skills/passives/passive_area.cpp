/*
 * Derives the search layers from the owner's faction, then applies a passive to the hosts found in
 * an area.
 */
#include "skills/passives/passive_area.h"

#include "characters/units/status/character_status_effect.h"
#include "characters/units/unit_base.h"
#include "skills/passives/passive.h"

namespace tt {

void PassiveArea::TakeOwnersSide() {
    side = _unitBase->unitFaction;
    myTag = _unitBase->MyTag();

    // Enemies may be at war with each other, so their layer is always searched.
    const bool wantsPlayers = _isapplyToSameFaction == (side == Faction::Player);
    // A player's passive for the other faction gives false == true, so only Enemy is searched; an
    // enemy's gives false == false, so both layers are.
    targetLayer = wantsPlayers ? LayerMask::Of({"Player", "Enemy"}) : LayerMask::Of({"Enemy"});
    if (side == Faction::None) targetLayer = {};
}

void PassiveArea::Spread(Passive& passive, const HitBox& area, Ref<CharacterStatusEffect> spared) const {
    for (const Ref<Object>& target : TargetsIn(area)) {
        const Ref<CharacterStatusEffect> host = target->Get<CharacterStatusEffect>();
        // A null `spared` excludes nobody.
        if (host && host != spared) passive.ApplyStatusEffect(host);
    }
}

}  // namespace tt
