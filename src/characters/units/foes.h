#pragma once

#include "core/game_types.h"
#include "core/targeting/tag.h"
#include "engine/core.h"

namespace tt {

class UnitBase;

/// The layers on which a side looks for something to hit. Enemies look at their own too, since some of their kinds
/// prey on others. A unit of no side has only `otherwise`.
LayerMask FoeLayersOf(Faction faction, LayerMask otherwise = {});

/// The kinds that the unit attacks even on its own side; none for a unit without a tag.
TagList HostileTagsOf(const UnitBase& unit);

}  // namespace tt
