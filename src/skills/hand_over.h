#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"
#include "skills/targeting.h"

#include <vector>

namespace tt {

class Action;
class CharacterBase;

/// How a creator passes its side and its hit on. Both reach every user on an object and its active children.
namespace HandOver {

/// Layers, faction, tag, the filter's options and a filter for that faction.
void Settings(const TargetSettings& settings, Ref<Object> receiver);
/// The same for the actions that an object runs as it goes.
void Settings(const TargetSettings& settings, const std::vector<Ref<Action>>& actions);
/// The same for one world object, and nothing below it.
inline void Aim(const TargetSettings& settings, TargetSettings& projectile) { projectile = settings; }
/// A copy of `hit`, and the damage that its amount multiplies. A hit without a source leaves each its own.
void HitAndDamage(const Hit& hit, float baseDamage, Ref<Object> receiver);

/// What a projectile carries: no stun, no hit lag and the default colour, with the amount multiplied by `damage`.
Hit ProjectileCopy(const Hit& hit, float damage = 1);

}  // namespace HandOver

/// For an action that arms what it creates with a hit.
class HitGiver : public IUseHit {
public:
    Hit& HitStat() override { return hitStat; }
    void SetHitStat(const Hit& hit) override { hitStat = hit; }
    float BaseDamage() const override { return baseDamage; }
    void SetBaseDamage(float damage) override { baseDamage = damage; }

protected:
    ~HitGiver() = default;

    /// Makes the unit above the source of the hit and of its damage, unless content names others.
    void FindWielder(const Component& action);
    /// Both hand-overs, with the wielder's damage at this moment.
    void Arm(Ref<Object> receiver, const TargetSettings& settings);
    /// Warns that the pool gave the action nothing to arm.
    static void SayNothingToArm(const Component& action);

    Ref<CharacterBase> characterBase;
    Hit hitStat;           ///< Its amount is a factor of the damage.
    float baseDamage = 1;  ///< Counts while there is no wielder.
};

}  // namespace tt
