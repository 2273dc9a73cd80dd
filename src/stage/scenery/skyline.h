#pragma once

#include "engine/core.h"

#include <array>

namespace tt {

/// Scatters buildings to the right of its object and 11 to 19 units below it.
class BuildingCountRandomize : public Component {
protected:
    void OnStart() override;

private:
    Ref<Object> _buildingGenerator;  ///< One building, with a SortingGroup.
    int _buildingCount = 0;

    TT_DESCRIBE(BuildingCountRandomize, Component, _buildingGenerator, _buildingCount)
};

/// Puts a building together from four to eight pieces.
class BuildingLenghtRandomize : public Component {
protected:
    void OnCreate() override;

private:
    std::array<Ref<Object>, 3> _buildingOrder;  ///< Left end, middle piece (2 wide), right end.

    TT_DESCRIBE(BuildingLenghtRandomize, Component, _buildingOrder)
};

}  // namespace tt
