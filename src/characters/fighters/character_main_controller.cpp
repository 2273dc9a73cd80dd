/*
 * Joins the parts of one fighter and decides what it may do. Each frame it refreshes the ground
 * and wall flags, then, unless control is suspended, counts down the jump cooldown, serves the one
 * queued action and tidies the state flags. Requests from outside pass through the control methods
 * or wait in actionQueue, and most are tested by CekStatusCanUse against state shared with the
 * unit, stats, combat, skill and movement parts. Starting a skill raises an event, and this class
 * listens to that event itself to empty the queue.
 */
#include "characters/fighters/character_main_controller.h"

#include "characters/fighters/character_base.h"
#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_direction_locker.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/character_skill.h"
#include "characters/fighters/ground_checker.h"
#include "characters/fighters/presentation/character_camera_broadcaster.h"
#include "characters/fighters/presentation/character_visual.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "characters/units/unit_fitness.h"
#include "core/effect_pooler.h"
#include "core/utils/object_utils.h"
#include "data/definitions/character_data.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/sorting.h"
#include "match/game_manager.h"
#include "match/pause_manager.h"
#include "services/audio/character_audio.h"
#include "stage/spawning/spawner_controller.h"
#include "stage/stage_generator.h"

#include <algorithm>

namespace tt {
namespace {

constexpr float kRegistrationDelay = 0.15f;  ///< Leaves the spawner time to set the faction.
constexpr float kFlightStartDelay = 0.3f;
constexpr float kJumpTimeout = 1;  ///< Ends a jump whose clip was cut short.
// Replaces the body's gravity scale outright; it is not multiplied by defaultGravityScale.
constexpr float kFlightGravityScale = 0.5f;
/// How long a press of the ultimate waits for a fighter that cannot use it yet.
constexpr float kUltimatePressKept = 1;

}  // namespace

TT_REGISTER(CharacterMainController)

void CharacterMainController::OnCreate() {
    // Taken before any flight changes the scale, because RestoreGravity returns to this value.
    defaultGravityScale = rb->GravityScale();
    FindManagers();
    CallAfter(kRegistrationDelay, [this] { DelayRegist(); });
}

void CharacterMainController::OnStart() {
    // Looked up a second time, so that a manager that was absent at creation can still be found.
    FindManagers();
    rb->SetMass(Data().characterMass);
    AssignMainColliderLayer();
    fxPool = EffectPooler::Instance();
    // TryStartSkill and ServeUltimate do not empty the queue when a skill starts. They rely on
    // this subscription, and without it the same request would be served again on the next frame.
    for (Event<>* useSkill : {&UseSkillA, &UseSkillD, &UseSkillU}) {
        useSkill->Add(this, &CharacterMainController::ResetSkillActionQueue);
    }
    UpdateUnitColliderLayer();
    cameraBroadcaster->InitiateUnitBase(unitBase, stats);
}

void CharacterMainController::FindManagers() {
    gm = GameManager::Instance();
    pm = PauseManager::Instance();
}

void CharacterMainController::DelayRegist() {
    const Ref<StageGenerator> stage = StageGenerator::Instance();
    // Without a stage or a current spawn controller the fighter stays unregistered, and there is
    // no second attempt.
    if (stage && stage->CurrentSpawnController()) stage->CurrentSpawnController()->CharacterRegister(this);
}

// Dereferences both links untested, so unitBase and its unitData must be set before anything calls
// this.
const CharacterData& CharacterMainController::Data() const { return *unitBase->unitData; }

bool CharacterMainController::GMIsOver(bool passNeeded) const { return gm ? gm->isGameOver : passNeeded; }
bool CharacterMainController::GMIsReady(bool passNeeded) const { return gm ? gm->isGameReady : passNeeded; }
bool CharacterMainController::GMInTrasition(bool passNeeded) const { return gm ? gm->isGameInTransition : passNeeded; }
bool CharacterMainController::PMIsPaused(bool passNeeded) const { return pm ? pm->IsGamePaused() : passNeeded; }

// A missing manager counts as not over and not paused, so a fighter can be controlled in a scene
// that has neither.
bool CharacterMainController::IsControlSuspended() const { return GMIsOver(false) || isSimulated || PMIsPaused(false); }

// Each frame

void CharacterMainController::OnFrame() {
    if (isSimulated) stats->isInputJumping = false;
    // Runs before the suspension test, so the ground and wall flags stay current during a pause or
    // a simulated walk. The steps after that test stand still meanwhile, the jump cooldown among
    // them.
    RefreshSensors();
    if (IsControlSuspended()) return;
    CountDownJumpCooldown();
    ServeActionQueue();
    SettleState();
}

void CharacterMainController::RefreshSensors() {
    if (!groundCheck) return;
    stats->onGround = groundCheck->GroundDetector();
    if (stats->canFly) {
        // For a flyer this simply means being in the air; for the others the flag is left alone.
        stats->isFastTurning = !stats->onGround;
        // Or a thumb on the stick would keep a helpless flyer in the air.
        if (stats->isFlying && (!unitBase->isAlive || unitBase->isKnockdown || unitBase->isStatusStun)) DeactiveFly();
    }
    groundCheck->isOnWall = groundCheck->OnWallDetector();
}

void CharacterMainController::CountDownJumpCooldown() {
    // The flag is taken before the subtraction, so it stays up for the frame in which the time
    // runs out. With 0.1 left and a frame of 0.25, the flag is true and the value becomes -0.15;
    // the next frame lowers the flag and sets 0.
    isJumpCooldown = currentJumpCooldown > 0;
    currentJumpCooldown = isJumpCooldown ? currentJumpCooldown - Time::Delta() : 0;
}

void CharacterMainController::ServeActionQueue() {
    // An attack stays queued until it can be served, which is what lets a player press ahead in a combo.
    if (actionQueue == QueuedAction::kNormalAttack) combat->AtkButton_OnAttack();

    if (actionQueue == QueuedAction::kSkillD) {
        if (TryStartSkill(SkillType::SkillD, UseSkillD)) AnnounceSkill(WhichSkill::SkillD);
    } else if (actionQueue == QueuedAction::kSkillA) {
        if (TryStartSkill(SkillType::SkillA, UseSkillA)) AnnounceSkill(WhichSkill::SkillA);
    } else if (actionQueue == QueuedAction::kSkillU) {
        ServeUltimate();
    }
    // Any other content, an empty queue included, restarts the count, so each new wait of the
    // ultimate begins at 0.
    if (actionQueue != QueuedAction::kSkillU) ultimateWaited = 0;
}

// The ultimate asks more of the moment than the other skills: the fighter must also be unhurt, not blocking and out of
// its last ultimate. Its bar glows all the same, so a press made while one of those passes waits for it, for a while,
// instead of being lost. Without a full bar it is lost at once.
void CharacterMainController::ServeUltimate() {
    if (CekStatusCanUse(SkillType::SkillU)) {
        UseSkillU.Raise();
        return;
    }
    ultimateWaited += Time::Delta();
    // The limit itself still passes. With frames of 0.25 the wait reads 0.25, 0.5, 0.75 and 1, and
    // the fifth refused frame, at 1.25, drops the press.
    if (ultimateWaited > kUltimatePressKept || !skill->SkillUse(WhichSkill::SkillU)) actionQueue.clear();
}

bool CharacterMainController::TryStartSkill(SkillType question, const InputEvent& start) {
    if (!CekStatusCanUse(question)) {
        // Skills D and A get a single try: a press that comes too early is dropped in the frame
        // that serves it, unlike a normal attack or the ultimate.
        actionQueue.clear();
        return false;
    }
    start.Raise();
    return true;
}

void CharacterMainController::AnnounceSkill(WhichSkill used) const {
    if (useCharacterSkillEvent) onCharacterUsedSkill.Raise(used);
}

void CharacterMainController::SettleState() {
    const Vec2 velocity = rb->Velocity();
    // Both jump flags must be down as well. Just after take-off the feet may still report ground,
    // and a reset then would hand back the jump that was just spent.
    if (stats->onGround && !stats->isInputJumping && !stats->isJumping) move->currentJumpCount = 0;
    if (unitBase->isKnockdown) {
        // Repeated on every frame of a knockdown, so requests made while lying down do not pile up
        // for the recovery.
        actionQueue.clear();
        move->flagFlying = false;
    }
    // A dead fighter is set upright and kept from rotating only once it rests on the ground; until
    // then it may tumble. The small positive limit tolerates a slight upward jitter.
    if (!unitBase->isAlive && stats->onGround && velocity.y < 0.1f) {
        if (Owner()->LocalAngles() != Vec3{}) Owner()->SetLocalAngles({});
        rb->SetFreezeRotation(true);
    }
    // Falling faster than 1 ends the input phase of a jump. JumpCharge is refused while this flag
    // is up, so this is what opens the way to the next jump in the air.
    if (velocity.y < -1) stats->isInputJumping = false;
    if (std::abs(velocity.x) > 0.001f || stats->onGround) stats->isStickOnWall = false;
}

// The permission gate

bool CharacterMainController::CekStatusCanUse(SkillType skillType) const {
    const UnitBase& unit = *unitBase;
    const Stats& state = *stats;
    // The four flags form a ladder in which each includes the one before: awake, standing, unhurt,
    // free. A fighter that is hit but neither stunned nor knocked down is standing but not unhurt,
    // so it may use skill D, while skill A, the ultimate and a jump are refused. A scene without a
    // game manager counts as ready.
    const bool awake = GMIsReady(true) && unit.isAlive;
    const bool standing = awake && !unit.isStatusStun && !unit.isKnockdown && !state.isUsingSkill;
    const bool unhurt = standing && !unit.isHitted;
    const bool free = unhurt && !unit.isBlocking;

    using enum SkillType;
    switch (skillType) {
        case NormalAttack:
            return free && combat->currentBasicAttackCooldown <= 0 && !state.isJumping && !state.isAction;
        case StartAttack: return unhurt && !state.isJumping && !state.isAction;
        // Asks for a running attack where the other attacks ask for a free fighter, because a
        // follow-up only makes sense inside one.
        case ComboAttack: return awake && state.isAttacking && !state.isAction;
        case Skill:
        case StateCombat: return standing;
        case SkillA: return unhurt && skill->SkillUse(WhichSkill::SkillA);
        case SkillD: return standing && skill->SkillUse(WhichSkill::SkillD);
        case SkillU: return free && !state.isUltimateGap && skill->SkillUse(WhichSkill::SkillU);
        case OnGround: return state.onGround;
        case Move:
            return unhurt && !GMInTrasition(false) && !state.isAttacking && !state.isAction && !state.isUltimateGap;
        case Blocking: return free && !state.isAttacking && state.onGround;
        case TakeNormalDamage:
        case TakeSkillDamage:
        // Built on isAlive rather than awake, so the answer does not depend on whether the match
        // is ready.
        case Targetable: return unit.isAlive && !unit.isFullInvulnerable && !unit.isKnockdown;
        // Does not ask for an unblocked fighter, unlike Blocking. Otherwise a raised block would
        // refuse its own continuation, since OnDeffend asks this question again on each call.
        case HoldBlock: return unhurt && !state.isAttacking && !state.isUltimate;
        case Jump: return free && !GMInTrasition(false);
        case FlyRobot: return unhurt && !GMInTrasition(false) && !state.isAttacking;
        case FallThroughPlatform:
            return free && groundCheck->standOn == StepOnSumthing::Ground && groundCheck->isPlatform;
        case CanLerp: return state.isAttacking;
        case JumpCharge:
            // A charged jump needs the previous input phase to be over, a jump left in the count
            // and the cooldown to have run out.
            return free && !state.isInputJumping && move->currentJumpCount < move->maxJumpCount && !isJumpCooldown;
        case Slam: return free;
        case CanOnWall: return free && groundCheck->isOnWall;
    }
    Log::Warning("Skill Type: {} TIDAK ADA!", static_cast<int>(skillType));
    return false;
}

// The control surface

void CharacterMainController::Move(float direction) {
    // A simulated fighter passes this test, unlike in Jump; TargetSpeedFor then holds its target
    // speed at 0.
    if (!GMIsOver(false) && !PMIsPaused(false)) move->Move(direction);
}

void CharacterMainController::Jump(float direction) {
    if (IsControlSuspended()) return;
    if (!isJumpWithCharge) {
        move->Jump(direction, stats->canFly);
    } else if (!JumpWithCharge(direction)) {
        return;
    }
    if (stats->canFly && stats->isFlying) move->Flying(direction);
}

bool CharacterMainController::JumpWithCharge(float direction) {
    if (stats->isStickOnWall) {
        // Leaving a wall gives back all the jumps: the count goes to 0 and this jump is not added
        // to it. It starts no cooldown either.
        move->currentJumpCount = 0;
        stats->isInputJumping = stats->isJumping = true;
        move->JumpCharge(direction, true);
        return true;
    }
    // A flyer that has spent one jump opens its wings with the next press. That press is used up
    // here, and ActivedFly raises the count to 2 when the delay ends.
    if (stats->canFly && !stats->isFlying && !stats->onGround && move->currentJumpCount == 1) {
        // Nothing cancels this: the wings open even if the fighter is struck in between.
        Start(DelayUtils::Delay(kFlightStartDelay, [this] { ActivedFly(); }));
        return false;
    }
    // A refused jump still returns true, so that a fighter already flying can use the press to
    // flap.
    if (!CekStatusCanUse(SkillType::JumpCharge)) return true;
    // Having walked off a ledge, a fighter with a single jump still has a count of 0 and passes
    // the gate, so it is turned away here.
    if (move->maxJumpCount == 1 && !stats->onGround) {
        stats->isJumping = false;
        return false;
    }

    currentJumpCooldown = jumpCooldown;
    stats->isInputJumping = stats->isJumping = true;
    CallAfter(kJumpTimeout, [this] { ResetIsJumping(); });
    const bool isFalling = !stats->onGround && move->currentJumpCount == 0;
    // With maxJumpCount 2, a jump from the ground goes from 0 to 1 and leaves one more for the
    // air. After a fall the first press goes from 0 to 2 and leaves none.
    move->currentJumpCount += isFalling ? 2 : 1;  // A fall counts as the first jump.
    move->JumpCharge(direction, false);
    return true;
}

void CharacterMainController::Deffend(bool index) {
    // The end of the match or a simulated walk lowers the block whatever the input says, whereas a
    // pause leaves it as it was.
    if (GMIsOver(false) || isSimulated) {
        move->OnDeffend(false);
    } else if (!PMIsPaused(false) && CekStatusCanUse(SkillType::HoldBlock)) {
        move->OnDeffend(index);
    }
}

void CharacterMainController::ResetMoveDeffendFlying() {
    unitBase->SetIsBlocking(false);
    // Must come before isFlying is cleared, because ResetJoystick drops the flying input only
    // while that flag is still up.
    ResetJoystick();
    stats->isFlying = false;
}

void CharacterMainController::ResetJoystick() {
    move->flagFallThroughPlatform = false;
    if (stats->isFlying) move->flagFlyingMove = move->flagFlying = false;
}

// Gravity and resets

void CharacterMainController::RestoreGravity() { rb->SetGravityScale(defaultGravityScale); }

void CharacterMainController::ActivedFly() {
    rb->SetGravityScale(kFlightGravityScale);
    stats->isFlying = true;
    ++move->currentJumpCount;
}

void CharacterMainController::DeactiveFly() {
    RestoreGravity();
    stats->isFlying = false;
}

void CharacterMainController::ResetIsJumping() { stats->isJumping = false; }
void CharacterMainController::ResetStickOnWall() { stats->isStickOnWall = false; }

// Runs at the start of each of the three skills. Skill D may start while the fighter is hurt, so
// clearing the recovery time and the hit flag lets it break out of the hit.
void CharacterMainController::ResetSkillActionQueue() {
    actionQueue.clear();
    unitBase->SetIsBlocking(false);
    takeHit->timeToRecovery = 0;
    unitBase->isHitted = false;
}

void CharacterMainController::ResetStats(bool /*isMove*/, bool actQueue) {
    if (actQueue) actionQueue.clear();
}

// The overloads differ only in how many flags they take, so one argument more or less silently
// picks another. The second flag means blocking here, but attacking in the version with five and
// the action queue in the version with two.
void CharacterMainController::ResetStats(bool gravity, bool blocking, bool attacking, bool isOpenCombo,
                                         bool triggerAttack, bool atkCounter) {
    if (blocking) unitBase->SetIsBlocking(false);
    ResetStats(gravity, attacking, isOpenCombo, triggerAttack, atkCounter);
}

void CharacterMainController::ResetStats(bool /*gravity*/, bool attacking, bool isOpenCombo, bool triggerAttack,
                                         bool atkCounter) {
    if (attacking) stats->isAttacking = false;
    if (isOpenCombo) combat->isOpenCombo = false;
    if (triggerAttack && takeHit->HurtAnimator()) takeHit->HurtAnimator()->ResetTrigger("Attack");
    if (atkCounter) stats->atkCounter = 0;
}

// Colliders

bool CharacterMainController::IsMainColliderEnabled() const {
    // The test for an empty list is needed because all_of is true for an empty range; a fighter
    // without hurt boxes counts as not enabled.
    return !mainColliders.empty() &&
           std::ranges::all_of(mainColliders, [](const Ref<Collider>& collider) { return collider->IsEnabled(); });
}

void CharacterMainController::SetIsMainColliderEnabled(bool enabled) {
    for (const Ref<Collider>& collider : mainColliders) collider->SetEnabled(enabled);
}

Ref<Collider> CharacterMainController::GetNearestCollider(Ref<Object> targetPoint) const {
    // std::ranges::min must not be given an empty range. Where two boxes are equally near, the
    // first in the list wins.
    if (mainColliders.empty()) return {};
    const Vec3 point = targetPoint->Position();
    return std::ranges::min(mainColliders, {},
                            [&](const Ref<Collider>& collider) { return distance(collider->Position(), point); });
}

void CharacterMainController::UpdateUnitColliderLayer() {
    const UnitType type = unitBase->type;
    const bool isMinion = type == UnitType::Mob || type == UnitType::Elite;
    // A unit without a faction, or of any other type, keeps the layer it has. If the faction is
    // set later, this must be called again.
    if (unitBase->unitFaction == Faction::None || (!isMinion && type != UnitType::Boss)) return;

    // An enemy Elite without passThroughAlly gets EnemyMobCollider, and with it EnemyCollider. A
    // Boss gets the plain collider layer in either case.
    const bool bumpsIntoAllies = isMinion && !stats->passThroughAlly;
    const char* playerSide = bumpsIntoAllies ? "PlayerMobCollider" : "PlayerCollider";
    const char* enemySide = bumpsIntoAllies ? "EnemyMobCollider" : "EnemyCollider";
    unitCollider->Owner()->SetLayer(Layer::Named(unitBase->unitFaction == Faction::Player ? playerSide : enemySide));
}

void CharacterMainController::AssignMainColliderLayer() {
    for (const Ref<Collider>& collider : mainColliders) collider->Owner()->SetLayer(Owner()->GetLayer());
}

// Hit effects

void CharacterMainController::CallHitFx(const HitEffectData& hitEffect, Vec2 pos, float amountParameter) {
    // The pool is fetched in OnStart, so a hit before that shows no effect.
    if (!fxPool || !hitEffect.hitEffectObject) return;
    const Ref<Object> effect = fxPool->Generate(hitEffect.hitEffectObject->Name(), Vec3(pos, 0));
    if (!effect) return;
    ScaleHitFx(hitEffect, effect, amountParameter);
    // Mirrors about half of the effects for variety. It must follow ScaleHitFx, which sets the
    // whole scale anew and would undo the mirroring.
    if (Random::Range(-1.0f, 1.0f) < 0) effect->SetLocalScale(effect->LocalScale() * Vec3(-1, 1, 1));
    SortFxHit(effect);
}

void CharacterMainController::ScaleHitFx(const HitEffectData& hitEffect, Ref<Object> fxTransform,
                                         float hitAmount) const {
    // With damagePerEffectScale 10, a hit of 25 gives 2.5, which a hitEffectMaxSize of 2 cuts to
    // 2. If both size limits are 1, every hit shows at scale 1.
    const float scale = damagePerEffectScale > 0 ? hitAmount / damagePerEffectScale : 1;
    fxTransform->SetLocalScale(Vec3(Clamp(scale, hitEffect.hitEffectMinSize, hitEffect.hitEffectMaxSize)));
}

void CharacterMainController::SortFxHit(Ref<Object> fxHit) const {
    const Ref<SortingGroup> group = fxHit->Get<SortingGroup>();
    if (!group || !charSortGroup) return;
    group->sortingLayer = charSortGroup->sortingLayer;
    // One step above the fighter in the same layer, so the effect is drawn over the body.
    group->order = charSortGroup->order + 1;
}

void CharacterMainController::Check(Problems& problems) const {
    problems.Require(charBase && unitBase && stats && move && combat && skill && takeHit && cameraBroadcaster &&
                         groundCheck && rb && unitCollider && groundCollider && !mainColliders.empty(),
                     "the hub lacks one of the fighter's parts");
    problems.Require(damagePerEffectScale > 0, "damagePerEffectScale must be above 0");
    problems.Require(Vec2(Owner()->LocalScale()) == Vec2(1), "turning resets the root's scale: size the children");
    // The checks below read through unitBase and then unitData, so each link is tested before it
    // is followed.
    if (!unitBase) return;
    problems.Require(static_cast<bool>(unitBase->unitData), "the fighter has no unitData");
    if (unitBase->unitData) problems.Require(Data().characterMass > 0, "characterMass must be above 0");
}

}  // namespace tt
