#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"
#include "skills/targeting.h"

#include <vector>

// What the world objects that hurt have in common.

namespace tt {

class UnitBase;

/// For a world object that is handed a hit.
class HitCarrier : public IUseHit {
public:
    Hit hit;
    float baseDamage = 0;  ///< Counts only while the hit's source is no fighter.
    DamageType damageType = DamageType::NormalDamage;

    /// Deals `multiplier` times the base damage, coming from `from`, and shows `effect` on the unit if there is one.
    void Strike(Ref<UnitBase> unit, float multiplier, Ref<Object> from, Ref<Object> effect = {}) const;
    /// The same with a hit whose amount is final.
    void Deal(Hit dealt, Ref<UnitBase> unit, Ref<Object> from, Ref<Object> effect) const;

    Hit& HitStat() override { return hit; }
    void SetHitStat(const Hit& stat) override { hit = stat; }
    /// Follows the source's damage as it is now.
    float BaseDamage() const override;
    void SetBaseDamage(float damage) override { baseDamage = damage; }
};

/// The objects struck in one flight, so that each is struck once.
class StruckList {
public:
    /// False if it was listed already.
    bool Add(Ref<Object> object);
    void Clear() { _objects.clear(); }

private:
    std::vector<Ref<Object>> _objects;
};

/// Ground, walls and doors.
LayerMask SolidLayers();
/// False before a match is ready and after it is over; true outside a match.
bool IsFightOn();
Ref<UnitBase> LivingUnitOf(Ref<Object> object);
std::vector<Ref<UnitBase>> LivingUnitsOf(const std::vector<Ref<Object>>& objects);
/// A copy, since the target changes the record that it is given.
void DeliverCopy(Hit hit, Ref<Collider> struck);

}  // namespace tt
