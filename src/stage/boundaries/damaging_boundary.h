#pragma once

#include "core/game_types.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class DamagingAOE;

BOOST_DEFINE_ENUM_CLASS(BoundarySide, Left, Right)

/// A look that is shown in one arena only.
struct BoundaryObject {
    BGArena arena = BGArena::JungleNormal;
    Ref<Object> obj;

    TT_RECORD(BoundaryObject, arena, obj)
};

/// The fire or avalanche that chases the hero through an escape section.
class DamagingBoundary : public Component {
public:
    void SetMaxTravelSpeed(float speed) { _maxTravelSpeed = speed; }
    void InitiateDamagingAOE();
    void InitiateTravelDelay() { _travelDelayTimer = _travelDelayDuration; }
    void InititateTravelSpeed() { _currentTravelSpeed = _initialTravelSpeed; }
    void InitiateVisual(BGArena arena);
    bool ShouldTravel() const;

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    bool HasUsableValues() const;
    void Travel();
    void WithholdRevive() const;

    std::vector<BoundaryObject> _boundaryObjs;
    std::vector<Ref<DamagingAOE>> _damagingAOEs;
    BoundarySide _noReviveSide = BoundarySide::Left;
    // By area; the last value repeats for the rest.
    std::vector<float> _aoesDamage;
    std::vector<float> _aoesDamageInterval;
    float _maxTravelSpeed = 6;
    float _initialTravelSpeed = 2;
    float _travelSpeedIncrease = 0.5f;
    float _travelDelayDuration = 3;

    float _currentTravelSpeed = 0;
    float _travelDelayTimer = 0;

    TT_DESCRIBE(DamagingBoundary, Component, _boundaryObjs, _damagingAOEs, _noReviveSide, _aoesDamage,
                _aoesDamageInterval, _maxTravelSpeed, _initialTravelSpeed, _travelSpeedIncrease, _travelDelayDuration)
};

}  // namespace tt
