#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class DoorBuilding;
class HitBox;
class SpriteRenderer;

struct Doors {
    Ref<DoorBuilding> door;

    TT_RECORD(Doors, door)
};

/// A building to fight in. Its front pulses until a door has opened, and from then on fades while the hero is inside.
class BuildingIndoor : public Component {
public:
    void Door_OnOpened() { _isAnyWayOpen = true; }
    bool isPlayerCurrentlyInsideBuilding() const;
    /// Inactive ones too.
    static std::vector<Ref<SpriteRenderer>> GetSprites(Ref<Object> spritesParent);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<Doors> _door;
    Ref<Object> _frontWallFadedContainer;
    Ref<HitBox> _overlapInside;

    LayerMask _heroLayers;
    bool _isAnyWayOpen = false;
    bool _isFGTransparant = false;
    RoutineHandle _fade;

    TT_DESCRIBE(BuildingIndoor, Component, _door, _frontWallFadedContainer, _overlapInside)
};

}  // namespace tt
