#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"

#include <optional>
#include <string_view>

namespace tt {

class ShakeDataSet;
class ShakeDataSetCustom;
class Stats;
class UnitBase;
class ShakeData;
enum class ShakeDataType;

/// Turns what a fighter does into camera shakes. One that no camera follows passes them on to those nearby that are.
class CharacterCameraBroadcaster : public Component {
public:
    /// A camera rig may lower the record it is given, and later listeners then see it lowered.
    Event<ShakeData&> Shaken;

    void InitiateUnitBase(Ref<UnitBase> unit, Ref<Stats> stats);
    void LandedShake(float landedPowerPerc);
    void StepShake(float stepPower);
    void BaseShake(ShakeDataType type);
    /// A code that the custom set lacks shakes nothing, as it should: some fighters have no coded shakes.
    void CodedShake(std::string_view shakeCodeName);
    bool HasCodedShake(std::string_view code) const;
    void HittedShake(ShakeData shake);
    /// Weakens to nothing at `maxDistance` from the source.
    void ShakeWithDistance(ShakeData shake, Ref<Object> sourceTransform, float maxDistance);

    bool UseShake() const { return useShake; }
    void SetUseShake(bool use) { useShake = use; }

private:
    void UnitHitSucces(Hit& hit, Ref<Object> hittedUnit);
    std::optional<ShakeData> GetBaseShakeData(ShakeDataType type, float strength) const;
    void Deliver(ShakeData& shake);
    void NonPlayerShake(const ShakeData& shake);
    float Facing() const;

    Ref<ShakeDataSet> _shakeDataSet;
    Ref<ShakeDataSetCustom> _customShakeDataSet;
    float _playerValueMultiplier = 1;
    float _nonPlayerValueMultiplier = 0.5f;
    float _nonPlayerShakeRadius = 20;
    LayerMask _unitPresenceLayer;
    bool useShake = false;
    Ref<Stats> _unitStats;

    TT_DESCRIBE(CharacterCameraBroadcaster, Component, _shakeDataSet, _customShakeDataSet, _playerValueMultiplier,
                _nonPlayerValueMultiplier, _nonPlayerShakeRadius, _unitPresenceLayer, CodedShake)
};

}  // namespace tt
