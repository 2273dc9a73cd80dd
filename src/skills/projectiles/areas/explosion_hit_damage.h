/*
 * Declares a component whose blast starts when it is enabled, with its settings public and its
 * countdown and struck list private.
 */
#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class HitBox;

BOOST_DEFINE_ENUM_CLASS(HitForceType, Radial, Forward)

/// Strikes each unit that is in its box during the blast, once.
class Explosion_HitDamage : public Component {
public:
    HitForceType forceType = HitForceType::Radial;
    Ref<HitBox> explosionHitBox;
    LayerMask layermaskHit;
    Hit explosionHit;
    // Seconds; at 0 or below there is no sweep at all.
    float explosionDuration = 0.1f;

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Explode();

    float explosionTimeLeft = 0;
    // Emptied on enabling, so that a reused object can strike the same units again.
    std::vector<Ref<Object>> enemiesHitted;

    TT_DESCRIBE(Explosion_HitDamage, Component, forceType, explosionHitBox, layermaskHit, explosionHit,
                explosionDuration)
};

}  // namespace tt
