/*
 * Turns generated effects into projectiles and strikes. Configure looks for the component it knows
 * on the new effect, hands it targeting and a hit, then sets it moving, so a projectile knows its
 * side and damage before it flies. Bullets and slashes receive a hit already scaled by the
 * fighter's damage, while boomerangs and rock columns receive an unscaled copy. A missing
 * component skips its loading and launch without an error.
 */
#include "skills/actions/effects/launchers.h"

#include "characters/fighters/character_base.h"
#include "skills/actions/movement/action_move_other.h"
#include "skills/defaults.h"
#include "skills/projectiles/bullets/bullet_arc.h"
#include "skills/projectiles/bullets/bullet_variants.h"
#include "skills/projectiles/flyers/boomerang.h"
#include "skills/projectiles/flyers/slash.h"
#include "skills/projectiles/rocks/rock_mountain.h"

namespace tt {

TT_REGISTER(ProjectileGenerator)
TT_REGISTER(Action_GenerateEffect_Bullet)
TT_REGISTER(Action_GenerateEffect_Bullet_OnTick)
TT_REGISTER(Action_GenerateEffect_BulletArc)
TT_REGISTER(Action_GenerateEffect_DirectionalPiercing)
TT_REGISTER(Action_GenerateEffect_Slash)
TT_REGISTER(Action_GenerateEffect_Boomerang)
TT_REGISTER(Action_GenerateEffect_Boomerang_WithHit)
TT_REGISTER(Action_GenerateEffect_RockMountain)
TT_REGISTER(Action_GenerateEffect_RockMountain_WithHit)
TT_REGISTER(Action_GenerateEffect_RockMountain_WithHit_OnTick)
TT_REGISTER(Action_GenerateEffect_WithHit)

namespace {

void LoadBullet(Bullet& bullet, const TargetSettings& settings, const Hit& hit) {
    bullet.side = settings.side;
    bullet.targetedLayers = settings.targetLayer;
    bullet.isUsingTag = settings.isUsingTag;
    bullet.targetTags = settings.TargetTags();
    bullet.targetFactionOption = settings.targetFactionOption;
    bullet.hit = hit;
}

/// Outside a fighter, as in a pooled object, the damage is that of whoever the hit comes from.
float DamageOf(Ref<CharacterBase> fighter, const Hit& hit) {
    if (!fighter && hit.hitSource) fighter = hit.hitSource->Get<CharacterBase>();
    // With neither a fighter nor a source that has one, the factor is 1 and the hit's amount
    // counts as it stands.
    return fighter ? fighter->CurrentDamage() : 1;
}

}  // namespace

void ProjectileGenerator::OnCreate() {
    Action_GenerateEffect::OnCreate();
    Defaults::Near(*this, _characterBase);
    Defaults::Unit(*this, hit.hitSource);
}

// Worked out anew for each call, so a change in the fighter's damage shows in the next projectile.
// An amount of 1.5 with a present damage of 40 gives 60.
Hit ProjectileGenerator::ScaledHit() const { return HandOver::ProjectileCopy(hit, DamageOf(_characterBase, hit)); }

void ProjectileGenerator::Load(Bullet& bullet) const { LoadBullet(bullet, *this, ScaledHit()); }

// Targeting goes to the settings the caller passes in, while the hit goes to the projectile's
// HitCarrier, if it has one.
void ProjectileGenerator::LoadUnscaled(Ref<Object> projectile, TargetSettings& targeting) const {
    HandOver::Aim(*this, targeting);
    if (const Ref<HitCarrier> carrier = projectile->Get<HitCarrier>()) carrier->hit = HandOver::ProjectileCopy(hit);
}

void Action_GenerateEffect_Bullet::OnCreate() {
    ProjectileGenerator::OnCreate();
    // Must follow the base call, which fills in the default position: with both lists empty, this
    // gives one force of (1, 0).
    if (_effectSpawnedForce.empty()) _effectSpawnedForce.assign(_effectPositions.size(), {1, 0});
}

void Action_GenerateEffect_Bullet::Configure(Ref<Object> effect, std::size_t effectIndex) {
    const Ref<Bullet> bullet = effect->Get<Bullet>();
    if (!bullet) return;
    Load(*bullet);

    const std::optional<Vec2> heading = LaunchDirection(effectIndex);
    // An index past the end of the forces leaves the bullet loaded but not launched.
    if (!heading) return;
    bullet->Launch(Facing(), *heading);
    // The heading is already mirrored by LaunchDirection, so the effect turns the way it flies.
    if (_isAffectedByFacingDirection) PooledEffects::TurnTowards(effect, *heading);
}

void Action_GenerateEffect_Bullet_OnTick::Configure(Ref<Object> effect, std::size_t effectIndex) {
    Action_GenerateEffect_Bullet::Configure(effect, effectIndex);
    if (changeOriginPoint) {
        for (const Ref<Action_MoveOther>& push : effect->GetAllInChildren<Action_MoveOther>()) {
            // A null point clears the pushes' origin, which makes them push one way instead of
            // away from a point.
            push->SetForceOriginPoint(forceOriginPoint);
        }
    }
    HandOver::Settings(*this, effect);
}

void Action_GenerateEffect_BulletArc::Check(Problems& problems) const {
    ProjectileGenerator::Check(problems);
    // An empty position list stands for this object itself, so it still needs one target; three
    // positions need three.
    problems.Require(_aimTargets.size() >= std::max<std::size_t>(_effectPositions.size(), 1),
                     "needs one of its aimTargets for each position");
}

void Action_GenerateEffect_BulletArc::Configure(Ref<Object> effect, std::size_t effectIndex) {
    const Ref<Bullet_Arc> bullet = effect->Get<Bullet_Arc>();
    if (!bullet) return;
    Load(*bullet);
    // Without a target for this position, the bullet stays loaded but is not launched.
    if (effectIndex < _aimTargets.size() && _aimTargets[effectIndex]) {
        bullet->Launch(_aimTargets[effectIndex]->Position(), _launchAngleLimit);
    }
}

void Action_GenerateEffect_DirectionalPiercing::Configure(Ref<Object> effect, std::size_t /*effectIndex*/) {
    if (const Ref<Bullet> bullet = effect->Get<Bullet>()) Load(*bullet);
    if (const Ref<Bullet_DirectionalPiercing> bullet = effect->Get<Bullet_DirectionalPiercing>()) {
        // The vector holds facing and slope: with slopes from -0.2 to 0.2 and a facing of -1, it
        // lies between (-1, -0.2) and (-1, 0.2).
        bullet->DirectionalLaunch({Facing(), Random::Range(angleLaunch.x, angleLaunch.y)});
    }
}

void Action_GenerateEffect_Slash::Execute() {
    if (!useManualDirection) return ProjectileGenerator::Execute();
    const std::size_t index = Facing() > 0 ? 0 : 1;
    // Calls GenerateEffect directly, past the CanGenerateEffect test, so a position that is
    // switched off still sends its slash. With a single position, facing left sends nothing.
    if (index < _effectPositions.size()) GenerateEffect(index);
}

void Action_GenerateEffect_Slash::Configure(Ref<Object> effect, std::size_t effectIndex) {
    const Ref<Slash> slash = effect->Get<Slash>();
    if (!slash) return;
    HandOver::Aim(*this, *slash);
    // A plain Slash gets targeting alone; the hit goes to the kind that can carry one.
    if (const Ref<Slash_WithHit> cutting = slash.As<Slash_WithHit>()) cutting->hit = ScaledHit();

    slash->Launch(useManualDirection ? direction : Facing());
    const std::optional<Vec2> heading = LaunchDirection(effectIndex);
    // A manual direction leaves the effect's rotation as it is.
    if (heading && !useManualDirection && _isAffectedByFacingDirection) PooledEffects::TurnTowards(effect, *heading);
}

void Action_GenerateEffect_Boomerang::OnCreate() {
    ProjectileGenerator::OnCreate();
    Defaults::Itself(*this, trfBack);
}

void Action_GenerateEffect_Boomerang::Configure(Ref<Object> effect, std::size_t /*effectIndex*/) {
    const Ref<Boomerang> boomerang = effect->Get<Boomerang>();
    if (!boomerang) return;
    // Comes before the throw, so the boomerang leaves with its targets and hit in place.
    LoadUnscaled(effect, *boomerang);
    boomerang->Throw(Facing(), trfBack);
}

void Action_GenerateEffect_Boomerang_WithHit::Configure(Ref<Object> effect, std::size_t effectIndex) {
    Action_GenerateEffect_Boomerang::Configure(effect, effectIndex);
    HandOver::Settings(*this, effect);
}

void Action_GenerateEffect_RockMountain::Configure(Ref<Object> effect, std::size_t /*effectIndex*/) {
    if (const Ref<RockMountain> column = effect->Get<RockMountain>()) LoadUnscaled(effect, *column);
}

void Action_GenerateEffect_RockMountain_WithHit::Configure(Ref<Object> effect, std::size_t effectIndex) {
    // The base call loads the column itself first; the settings then go to the effect as a whole.
    Action_GenerateEffect_RockMountain::Configure(effect, effectIndex);
    HandOver::Settings(*this, effect);
}

void Action_GenerateEffect_WithHit::OnCreate() {
    Action_GenerateEffect::OnCreate();
    FindWielder(*this);
}

void Action_GenerateEffect_WithHit::Configure(Ref<Object> effect, std::size_t /*effectIndex*/) {
    // Arm takes the hit as it is set up, without the projectile copy or the scaling used for an
    // arc below.
    if (!_usedOnBulletArc) return Arm(effect, *this);
    if (const Ref<Bullet_Arc> bullet = effect->Get<Bullet_Arc>()) {
        LoadBullet(*bullet, *this, HandOver::ProjectileCopy(hitStat, DamageOf(characterBase, hitStat)));
        // This path makes no Launch call, so the layers are set up here, after LoadBullet has
        // filled in the targeted ones.
        bullet->InitializeLayers();
    }
}

}  // namespace tt
