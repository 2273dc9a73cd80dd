#include "stage/boundaries/kill_zones.h"

#include "characters/units/unit_base.h"
#include "engine/physics/collider.h"

namespace tt {
namespace {

constexpr float kFatalDamage = 100000000;
constexpr Vec2 kDeathForce{0, 30};

/// Only a death below this height is taken for a fall, and revived on solid ground.
constexpr float kHighestTop = -5;
/// Protected units are parked here, alive, once their section is won.
constexpr Vec2 kParkingPlace{-100, -300};

}  // namespace

TT_REGISTER(Level_Drop)
TT_REGISTER(Boundary_Drop)

void Level_Drop::Kill(Ref<Collider> other) const {
    if (!_targetLayer.Contains(other->GetLayer())) return;
    if (const Ref<UnitBase> unit = other->AttachedObject()->Get<UnitBase>()) {
        unit->ReceiveInstantDamage(kFatalDamage, kDeathForce);
    }
}

void Level_Drop::Check(Problems& problems) const {
    const Ref<Collider> zone = Get<Collider>();
    problems.Require(zone && zone->IsTrigger(), "needs a trigger");
    if (!zone) return;
    problems.Require(zone->WorldBounds().max.y < kHighestTop, "must lie below y = {}", kHighestTop);
    problems.Require(zone->WorldBounds().min.y > kParkingPlace.y, "must lie above y = {}", kParkingPlace.y);
}

}  // namespace tt
