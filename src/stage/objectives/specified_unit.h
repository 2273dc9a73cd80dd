#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

/// Holds the units that a section is about: its targets, or those to protect.
class SpecifiedUnit : public Component {
public:
    int count = 0;                            ///< Ever added.
    std::vector<Ref<Object>> specifiedUnits;  ///< Still standing.

    /// Outlines the unit and links this holder to the records of the winning or the losing side.
    void AddUnit(Ref<Object> unit, bool isWinObjective);

    TT_DESCRIBE(SpecifiedUnit, Component)
};

}  // namespace tt
