/*
 * Turns a unit's faction into the layers to search and its tag into hostile kinds; for the Player
 * and Enemy factions the fallback mask is ignored completely.
 */
#include "characters/units/foes.h"

#include "characters/units/unit_base.h"

namespace tt {

LayerMask FoeLayersOf(Faction faction, LayerMask otherwise) {
    switch (faction) {
        case Faction::Player: return LayerMask::Of({"Enemy", "DestroyableItem"});
        case Faction::Enemy: return LayerMask::Of({"Player", "Enemy", "DestroyableItem"});
        default: return otherwise;
    }
}

TagList HostileTagsOf(const UnitBase& unit) {
    return unit.MyTag() ? unit.MyTag()->GetTargetTags(unit.unitFaction, TargetTagOption::Hostile) : TagList{};
}

}  // namespace tt
