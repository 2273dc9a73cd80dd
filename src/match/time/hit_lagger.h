#pragma once

#include "engine/core.h"

namespace tt {

class DestroyableObjectCounter;
struct Hit;

/// Stops time for a blink whenever the hero lands or takes a hit, the longer the heavier.
class HitLagger : public Component {
public:
    void CreateHitLag(const Hit& hitValue, Ref<Object> victim);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Watch(Ref<Object> unit);

    Ref<DestroyableObjectCounter> _destroyableCounter;
    float _hitLagDivisor = 500;       ///< Stagger per second of lag.
    float _hitLagDurationCap = 0.5f;  ///< Real seconds.

    TT_DESCRIBE(HitLagger, Component, _destroyableCounter, _hitLagDivisor, _hitLagDurationCap)
};

}  // namespace tt
