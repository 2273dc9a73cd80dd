#pragma once

#include <map>
#include <vector>

#include "engine/core.h"
#include "stage/spawning/spawn_point_in_arena.h"

namespace tt {

class SectionBase;
class SectionData;

/// Puts on the stage what one section starts with, each at the marker of its kind in the section's first chunk.
class SectionPlacer {
public:
    explicit SectionPlacer(int sectionIndex);

    void PlacePresetUnits() const;
    /// Places the units to defeat, which it returns, and the way out of an escape.
    std::vector<Ref<Object>> PlaceWinObjectives() const;
    std::vector<Ref<Object>> PlaceUnitsToProtect() const;

private:
    Vec3 Marker(SpawnPointType kind, std::size_t index) const;
    Ref<Object> PlaceTarget(std::size_t index) const;
    void ArmTarget(Ref<Object> fighter) const;
    void PlaceWayOut(Ref<Object> mark) const;
    Ref<Object> PlaceProtected(std::size_t index) const;

    const SectionData& _data;
    Ref<SectionBase> _section;
    Vec3 _anchor;
    std::map<SpawnPointType, std::vector<Vec3>> _markers;  ///< In the world.
};

}  // namespace tt
