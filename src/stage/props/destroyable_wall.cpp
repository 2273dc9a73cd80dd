/*
 * Runs one wall segment: a hit from a unit changes its health by the attacker's type, picks the
 * crack sprite and shakes it. Its death deals fatal damage to matching segments above, and each of
 * those that carries this component does the same in turn, so the fall climbs the wall. After that
 * the segment throws its debris, plays its sound and destroys its own object.
 */
#include "stage/props/destroyable_wall.h"

#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "core/targeting/hit_box.h"
#include "data/definitions/character_data.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "services/audio/character_audio.h"
#include "stage/props/destroyable_object.h"
#include "stage/props/fx_wall_explode.h"

namespace tt {
namespace {

constexpr float kCollapseDamage = 999999;

// Shares of full health.
constexpr float kIntactAbove = 0.66f;
constexpr float kCrackedAbove = 0.33f;

// A hit of 250 shakes by 0.5 for about 0.83 seconds; one of 50 would shake by 0.1 and is raised to
// the least shake of 0.2.
constexpr float kDamagePerShakeUnit = 500;
constexpr float kDamagePerShakeSecond = 300;
constexpr float kLeastShake = 0.2f;
constexpr float kMostShake = 0.7f;

}  // namespace

TT_REGISTER(DestroyableWall)

void DestroyableWall::OnStart() {
    _shake.Attach(_visual);
    _unitBase->OnTakeHit.Add(this, [this](Hit& hit, Ref<Object> /*unit*/) { UnitBase_OnTakeHit(hit); });
    _unitBase->OnDie.Add(this, &DestroyableWall::UnitBase_OnDie);
}

// Needs a maxHealth above zero, since it is the divisor.
float DestroyableWall::PercentHealth() const { return _unitBase->currentHealth / _unitBase->maxHealth; }

void DestroyableWall::UnitBase_OnTakeHit(const Hit& hit) {
    const Ref<UnitBase> attacker = UnitBase::On(hit.hitSource);
    // A hit whose source has no unit ends here, without a new sprite, a shake or an effect.
    if (!attacker) return;
    if (attacker->type == UnitType::Boss) _unitBase->ReceiveInstantDamage(hit.amount, hit.force);
    // Gives back half of what a mob's hit carries: a hit of 40 returns 20 health.
    if (attacker->type == UnitType::Mob) _unitBase->ReceiveInstantHP(hit.amount / 2);

    // Comes after the health changes above, so that the sprite matches the health they leave.
    ShowCracks();
    _shake.Begin(Clamp(hit.amount / kDamagePerShakeUnit, kLeastShake, kMostShake),
                 Clamp01(hit.amount / kDamagePerShakeSecond));
    if (hit.Hitting) DestroyableObject::CallFx(_hittedVfx, hit.Hitting->ClosestPoint(Position()));
}

void DestroyableWall::ShowCracks() {
    const float health = PercentHealth();
    // At 70% health this picks the first sprite, at 50% the second and at 30% the third.
    _wallSprite->sprite = _wallCrackSprite[health > kIntactAbove ? 0 : health > kCrackedAbove ? 1 : 2];
}

void DestroyableWall::UnitBase_OnDie(Ref<Object> /*unit*/, Vec2 force) {
    // Goes first, while this segment's position and hit box are still there to search with.
    BringDownSegmentsAbove(force);
    if (const Ref<EffectPooler> pool = EffectPooler::Instance(); pool && _prefabWallDestroyFx) {
        const Ref<Object> debris = pool->Generate(_prefabWallDestroyFx->Name(), Position());
        if (debris) debris->Get<FxWallExplode>()->SetExplodePhysics(force);
    }
    if (const Ref<Character_Audio> audio = Get<Character_Audio>()) audio->PlayInstantiate("Destroy");
    Destroy(Owner());
}

void DestroyableWall::BringDownSegmentsAbove(Vec2 force) const {
    const Vec2 center = _hitBoxWallDestroy->Position();
    for (const Ref<Collider>& other : Physics::OverlapBoxAll(center, _hitBoxWallDestroy->size, _wallDestroyAffected)) {
        const Ref<UnitBase> unit = other->Get<UnitBase>();
        // Strictly higher leaves out this segment, whose own collider may lie in the box, and
        // keeps a falling segment from striking back at the one below it.
        if (unit && unit->unitData->AssetName() == _unitBase->unitData->AssetName() &&
            unit->Position().y > Position().y) {
            unit->ReceiveInstantDamage(kCollapseDamage, force);
        }
    }
}

void DestroyableWall::Check(Problems& problems) const {
    problems.Require(_unitBase && _wallSprite && _hitBoxWallDestroy,
                     "needs a unitBase, a wallSprite and a hitBoxWallDestroy");
    // UnitBase_OnDie uses this component on the debris without testing for it, so a prefab that
    // lacks it has to be reported here.
    problems.Require(!_prefabWallDestroyFx || _prefabWallDestroyFx->Get<FxWallExplode>(),
                     "prefabWallDestroyFx needs an FxWallExplode");
}

}  // namespace tt
