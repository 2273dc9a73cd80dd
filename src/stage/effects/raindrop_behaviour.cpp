/*
 * Ties the landing draw to a drop's movement and visuals: enabling starts both, and a successful
 * draw stops the drop and triggers its end.
 */
#include "stage/effects/raindrop_behaviour.h"

#include "core/behaviours/unscale_time_transform_movement.h"
#include "engine/physics/physics.h"
#include "skills/actions/action.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(RaindropBehaviour)

void RaindropBehaviour::OnEnable() {
    FloorSeeker::OnEnable();
    _raindropMovement->SetIsMoving(true);
    _raindropVisual->TriggerSpawn();
}

void RaindropBehaviour::CheckIfPop(const RayHit& surface) {
    if (TryToLand(surface, _popOnPlatformChance, _popOnGroundChance)) Pop(surface.point);
}

void RaindropBehaviour::Pop(Vec2 position) {
    _raindropMovement->SetIsMoving(false);
    // Placed before the action runs, so that the spawn point already marks the contact.
    _puddleSpawnPos->SetPosition(Vec3(position, 0));
    if (_generatePuddleAction) _generatePuddleAction->Execute();
    _raindropVisual->TriggerDestroy();
}

}  // namespace tt
