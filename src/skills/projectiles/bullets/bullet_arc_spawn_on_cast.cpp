/*
 * Casts on every frame and, once the bullet is falling, spawns at the first point found: it moves
 * the marker there, hands its hit source, layers, side and tag to the action, runs it and ends the
 * bullet.
 */
#include "engine/physics/physics.h"
#include "skills/actions/queries/action_raycast.h"
#include "skills/projectiles/bullets/bullet_arc.h"

namespace tt {

TT_REGISTER(Bullet_Arc_SpawnOnCast)

void Bullet_Arc_SpawnOnCast::OnFrame() {
    Bullet_Arc::OnFrame();
    CastForTarget();
}

void Bullet_Arc_SpawnOnCast::CastForTarget() {
    _castAction->Execute();
    const std::vector<RayHit>& found = _castAction->HittedTargets();
    // DisableBullet zeroes the velocity, so this test also prevents a second spawn while the
    // visual finishes.
    if (!found.empty() && rb->Velocity().y < 0) Spawn(Vec3(found.front().point, 0));
}

void Bullet_Arc_SpawnOnCast::Spawn(Vec3 pos) {
    spawnPosition->SetPosition(pos);
    if (spawnAction) {
        SetUpAction(spawnAction);
        spawnAction->Execute();
    }
    if (isHitOnSpawn) SpawnHit();
    DisableBullet();
}

void Bullet_Arc_SpawnOnCast::SetUpAction(Ref<Action> action) const {
    if (const auto user = action.As<IUseHit>()) user->HitStat().hitSource = hit.hitSource;
    if (const auto user = action.As<IUseTargetLayer>()) user->SetTargetLayer(targetedLayers);
    if (const auto user = action.As<IHaveFaction>()) user->SetSpawnerFaction(side);
    const Ref<IHaveTag> shooter = hit.hitSource ? hit.hitSource->Get<IHaveTag>() : nullptr;
    if (const auto user = action.As<IHaveTag>(); user && shooter) user->SetMyTag(shooter->MyTag());
}

void Bullet_Arc_SpawnOnCast::SpawnHit() const {
    // Centred on the bullet plus its offset, not on the spawn point, and filtered by layer alone.
    for (const Ref<Collider>& collider : CollidersInBurst()) Splash(collider);
}

}  // namespace tt
