#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"

#include <string_view>

namespace tt {

class Animator;
class HitBox;
class ObjectAnimationEvent;

/// Strikes at a fixed rhythm. Its "Action" clip raises "Hit" and then "ActionEnd".
class FloorTrap : public Component {
public:
    const tt::Hit& HitStat() const { return _hitStat; }
    void SetHitStat(const tt::Hit& hit) { _hitStat = hit; }
    float BaseDamage() const { return _baseDamage; }
    void SetBaseDamage(float damage) { _baseDamage = damage; }

    void InitiateTrap() { WaitFor(_initialCooldown); }
    void StartTrap();
    /// Strikes each collider in the box, so a unit with two is hurt twice.
    void Hit();
    void ResetTrap() { WaitFor(_hitCooldown); }

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnStart() override { InitiateTrap(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void WaitFor(float seconds);
    void Relay_EventTriggered(std::string_view eventName);

    tt::Hit _hitStat;
    float _baseDamage = 1;  ///< Multiplies the hit's amount.
    LayerMask _targetLayer;
    Ref<Animator> _animator;
    Ref<ObjectAnimationEvent> _objectAnimationEvent;
    Ref<HitBox> _hitBox;
    float _initialCooldown = 1;
    float _hitCooldown = 2;

    float _hitTimer = 0;
    bool _isHitting = false;

    TT_DESCRIBE(FloorTrap, Component, _hitStat, _baseDamage, _targetLayer, _animator, _objectAnimationEvent, _hitBox,
                _initialCooldown, _hitCooldown)
};

}  // namespace tt
