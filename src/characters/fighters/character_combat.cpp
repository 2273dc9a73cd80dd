/*
 * Runs a fighter's melee chain and builds the hits it deals. A press of the attack button starts a
 * chain or continues one, which raises events that set the attack clips going; the clips in turn
 * call HitAttack, OpenCombo and HitLongFrameInitialize through AnimationEvent. The step they share
 * is stats.atkCounter, zeroed by StartChain and raised by AnimationEvent after each hit. HitAttack
 * strikes once for each call, while an open long-frame window looks for targets in every frame
 * that OnFrame runs.
 */
#include "characters/fighters/character_combat.h"

#include "characters/fighters/character_base.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/foes.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "core/targeting/hit_box.h"
#include "core/targeting/tag.h"
#include "data/definitions/character_data.h"
#include "engine/physics/physics.h"
#include "skills/hit_sweeps.h"

#include <algorithm>

// The melee chain. Shooting and closing in have files of their own.

namespace tt {
namespace {

constexpr float kLongFrameTimeout = 0.5f;  ///< Closes a window whose clip was cut short.
constexpr Vec2 kLongFrameSpeed{3, 5};      ///< What a fighter that passes its bounds is slowed to.
constexpr float kDiveImpulse = 30;

// A speed past the bound falls to slow, not to the bound, and keeps its sign. With slow at 3 and a
// bound of 10, a speed of 12 becomes 3, -12 becomes -3, and 8 stays 8.
float SlowedTo(float slow, float speed, float bound) { return std::abs(speed) > bound ? slow * Sign(speed) : speed; }

}  // namespace

TT_REGISTER(CharacterCombat)

void CharacterCombat::OnCreate() {
    mainControll = Get<CharacterMainController>();
    currentAimingDuration = aimingBaseDuration;
    currentBasicAttackCooldown = basicAttackCooldown;
}

void CharacterCombat::OnStart() {
    const Faction faction = mainControll->unitBase->unitFaction;
    // Replaces the configured layers with those for this fighter's faction. Both HitAttack and the
    // long-frame window search with the result.
    targetChainLerpLayer = FoeLayersOf(faction, targetChainLerpLayer);
    factionTagFilter = FactionTagFilter(faction);
    UpdateTargetTags();
}

void CharacterCombat::UpdateTargetTags() { targetTags = HostileTagsOf(*mainControll->unitBase); }

void CharacterCombat::OnFrame() {
    if (mainControll->stats->isAiming && mainControll->CekStatusCanUse(SkillType::NormalAttack)) AimingTarget();
    if (currentBasicAttackCooldown > 0) currentBasicAttackCooldown -= Time::Delta();
    if (isHitLongFrame) HitLongFrame();
}

float CharacterCombat::Facing() const { return mainControll->stats->PlayerFacingToFloat(); }
// Used as an index and compared with sizes, so the counter must not be negative: the conversion
// would turn -1 into a huge number.
std::size_t CharacterCombat::Step() const { return static_cast<std::size_t>(mainControll->stats->atkCounter); }
// Only the horizontal part follows the facing; the vertical part is the same on both sides.
Vec2 CharacterCombat::HitForceToGive(Vec2 hitForce) const { return {hitForce.x * Facing(), hitForce.y}; }

// The chain

void CharacterCombat::AtkButton_OnAttack() {
    if (!mainControll->CekStatusCanUse(SkillType::NormalAttack)) return;
    // Restarted before the next test, so a press that StartAttack refuses restarts the cooldown as
    // well.
    currentBasicAttackCooldown = basicAttackCooldown;
    if (!mainControll->CekStatusCanUse(SkillType::StartAttack)) return;

    if (mainControll->CekStatusCanUse(SkillType::ComboAttack)) {
        ContinueChain();
    } else if (!mainControll->stats->isAttacking) {
        // A press during an attack that cannot be continued falls through both cases and does
        // nothing.
        StartChain();
    }
}

void CharacterCombat::StartChain() {
    mainControll->stats->isAction = mainControll->stats->isAttacking = true;
    mainControll->stats->atkCounter = 0;  // A chain that was cut short may have left its step behind.
    mainControll->takeHit->knockdownHitCount = 0;
    isOpenCombo = false;
    // Decided once for the whole chain, so one begun on the ground keeps the ground forces even if
    // the fighter leaves it. It must be set before OnStartAttack, whose listener passes it to the
    // animator.
    isGroundCombat = mainControll->CekStatusCanUse(SkillType::OnGround);
    OnPreAttack.Raise();
    OnStartAttack.Raise();
}

void CharacterCombat::ContinueChain() {
    if (!isOpenCombo || Step() >= mainControll->stats->forceGround.size()) return;
    OnPreAttack.Raise();
    // The listener plays the step only while isOpenCombo is still true, so the flag may be cleared
    // only after this call.
    OnCombo.Raise();
    isOpenCombo = false;
}

void CharacterCombat::OpenCombo(bool index) {
    const std::size_t steps =
        UsesCustomAirSteps() ? customeAirAttack.size() : mainControll->Data().damageComboPercent.size();
    // The "Hit" event has already moved the counter on by the time a clip opens the combo. In a
    // chain of three, Step() is 3 after the last hit, and the flag is left as it was.
    if (Step() < steps) isOpenCombo = index;
}

// Hits

bool CharacterCombat::AnyTargetInHitBox() {
    // Refills enemyTargets with one collider for each body, the first one found, so a unit with
    // two colliders in the box is struck once. Colliders without a body and the fighter's own are
    // passed over.
    enemyTargets.clear();
    for (const Ref<Collider>& collider : factionTagFilter.GetAllTargetedColliders(
             atkHitBox->GetOverlapColliders(targetChainLerpLayer), targetTags, TargetFactionOption::DifferentFaction)) {
        const Ref<Body> body = collider->AttachedBody();
        if (!body || body == mainControll->rb) continue;
        ReviewLockedTarget(body->Owner());
        const auto isSameUnit = [&](const Ref<Collider>& listed) { return listed->AttachedBody() == body; };
        if (std::ranges::none_of(enemyTargets, isSameUnit)) {
            enemyTargets.push_back(collider);
        }
    }
    return !enemyTargets.empty();
}

// The lock survives only if the struck object is the locked one and its unit is alive, not fully
// invulnerable and not knocked down. Striking anything else drops it.
void CharacterCombat::ReviewLockedTarget(Ref<Object> struck) {
    const Ref<UnitBase> unit = _lockedTarget == struck ? struck->Get<UnitBase>() : nullptr;
    if (!unit || !unit->isAlive || unit->isFullInvulnerable || unit->isKnockdown) _lockedTarget = {};
}

void CharacterCombat::HitAttack(bool isKnockHit) {
    if (!AnyTargetInHitBox()) return;
    // A target's answer may stagger this fighter, which resets the step and empties the list.
    const Hit blow = UsesCustomAirSteps() ? CustomAirStepHit() : TableStepHit(isKnockHit);
    std::vector<Ref<Collider>> targets = enemyTargets;
    for (const Ref<Collider>& target : targets) {
        // Each target gets a fresh copy of the blow, so nothing written to one copy reaches the
        // next target.
        if (target) Hit(blow).ApplyHit(target->AttachedObject(), target);
    }
    // Puts back the list of those struck, which a reset during the loop may have emptied.
    enemyTargets = std::move(targets);
}

Hit CharacterCombat::NewHit() const {
    Hit hit;
    hit.hitSource = Owner();
    // The energy for a whole combo is shared among its hits: 12 over a comboAmount of 4 gives 3
    // each. The lower bound of 1 rules out a division by zero.
    hit.atkValue = energyUBasicAttackValue / static_cast<float>(std::max(comboAmount, 1));
    hit.hitLaghMultiplier = defaultHitLagMultiplier;
    return hit;
}

// Each table is read with at(), which throws when it is shorter than the step, so the tables in
// the data and in the stats have to cover the same steps.
Hit CharacterCombat::TableStepHit(bool isKnockHit) const {
    const CharacterData& data = mainControll->Data();
    const Stats& stats = *mainControll->stats;
    const std::size_t step = Step();
    // Lets ground hits knock down before the last step. With attackKnockdownStartFrom at 2, the
    // counter reaches it on the third hit, and later hits knock down as well.
    const bool knocksEarly = isGroundCombat && isAttackCustomeKnockdown && stats.atkCounter >= attackKnockdownStartFrom;

    Hit hit = NewHit();
    // The table holds factors, despite its name: a damage of 10 with an entry of 1.5 gives 15.
    hit.amount = mainControll->charBase->CurrentDamage() * data.damageComboPercent.at(step);
    hit.staggerGive = data.staggerGive.at(step);
    hit.force = HitForceToGive((isGroundCombat ? stats.forceGround : stats.forceAir).at(step));
    hit.intensity = stats.painIntensity.at(step) * Facing();
    hit.isKnockdownHit = (isKnockHit && data.isLastAttackKnock) || knocksEarly;
    if (!hitLaghMultiplierValue.empty()) hit.hitLaghMultiplier = hitLaghMultiplierValue.at(step);
    return hit;
}

// Takes no knock flag from the caller, because each custom step says for itself whether it knocks
// down.
Hit CharacterCombat::CustomAirStepHit() const {
    const CustomeAirAttack& step = customeAirAttack.at(Step());
    Hit hit = NewHit();
    hit.amount = mainControll->charBase->CurrentDamage() * step.damageComboPercent;
    hit.staggerGive = step.staggerGive;
    hit.force = HitForceToGive(step.forceAir);
    hit.intensity = step.painIntensity * Facing();
    hit.isKnockdownHit = step.isKnockdownHit;
    // Overrides the share set by NewHit, since this chain is as long as its own list: 12 over
    // three steps gives 4 each.
    hit.atkValue = energyUBasicAttackValue / static_cast<float>(customeAirAttack.size());
    return hit;
}

// Long-frame windows

void CharacterCombat::HitLongFrameInitialize(bool isStart) {
    isHitLongFrame = isStart;
    // Emptied on opening and on closing, so a unit struck in one window can be struck again in the
    // next.
    enemiesHit.clear();
    Start(CloseLongFrameLater());
}

// Does the same clean-up as AnimationEvent::CloseLongFrame, because a clip that was cut short
// sends neither "HitFinish" nor "SlamEnd", and the unit collider would stay off.
Routine CharacterCombat::CloseLongFrameLater() {
    co_await Seconds(kLongFrameTimeout);
    if (!isHitLongFrame) co_return;
    isHitLongFrame = false;
    enemiesHit.clear();
    SlamAttack(false);
}

void CharacterCombat::HitLongFrame() {
    if (!mainControll->unitBase->isAlive) return;
    if (customeAirAttack.empty()) PushSelfDuringLongFrame();

    // hitSlam is only a template. Its amount is a factor on the current damage, and the scaled
    // values go into a new Hit, so nothing accumulates in hitSlam from frame to frame.
    Hit hit;
    hit.hitSource = hitSlam.hitSource;
    hit.staggerGive = hitSlam.staggerGive;
    hit.hitType = hitSlam.hitType;
    hit.atkValue = hitSlam.atkValue;
    hit.amount = mainControll->charBase->CurrentDamage() * hitSlam.amount;
    hit.intensity = hitSlam.intensity * Facing();
    // A knocking window doubles the force and drops the hit lag to 0.
    hit.force = hitSlam.force * (isKnockHitLongFrame ? 2.0f : 1.0f);
    hit.hitLaghMultiplier = isKnockHitLongFrame ? 0 : hitSlam.hitLaghMultiplier;
    hit.isKnockdownHit = isKnockHitLongFrame;

    const Ref<Object> struck = CombatAttack::HitXForce(enemiesHit, SkillDirection::forward, Owner(), atkHitBox, hit,
                                                       targetChainLerpLayer, targetTags);
    // Remembered for the rest of the window and handed to the next search. "HitLongResetEnemies"
    // empties the list midway, for a clip that strikes the same unit more than once.
    if (struck) enemiesHit.push_back(struck);
}

void CharacterCombat::PushSelfDuringLongFrame() {
    Body& body = *mainControll->rb;
    // A positive hitLongForceSelf pushes the fighter backwards, against its facing, and upwards.
    // The frame time keeps the push even across frame rates.
    body.AddForce(hitLongForceSelf * Vec2(-Facing(), 1) * Time::Delta());
    body.SetVelocity({SlowedTo(kLongFrameSpeed.x, body.Velocity().x, maxCustomeAirAttackVelocity.x),
                      SlowedTo(kLongFrameSpeed.y, body.Velocity().y, maxCustomeAirAttackVelocity.y)});
}

// The flag is inverted: true turns the unit collider off for the slam, and false turns it on
// again.
void CharacterCombat::SlamAttack(bool isTrue) { mainControll->unitCollider->SetEnabled(!isTrue); }
void CharacterCombat::ForceDown() { mainControll->rb->AddImpulse({0, -kDiveImpulse}); }

void CharacterCombat::Check(Problems& problems) const {
    problems.Require(static_cast<bool>(atkHitBox), "atkHitBox is not set");
    problems.Require(comboAmount > 0, "comboAmount must be above 0");
    problems.Require(chainLerpSizeDetection.size() == 2, "chainLerpSizeDetection needs two sizes");
    // A fighter counts as a shooter as soon as it has a bulletName; the other shooting fields are
    // not required without one.
    problems.Require(bulletName.empty() || atkPos, "a shooter needs an atkPos");
    problems.Require(bulletName.empty() || EffectPooler::SharedPoolHas(bulletName),
                     "effects/pool has no template named '{}'", bulletName);
    problems.Require(!isSpreadBullets || spreads.size() == 3, "a spread shot needs three spreads");
    problems.Require(!isBulletLaunchInAngle || (bulletSpawnPoint && bulletDirection),
                     "an angled shot needs a bulletSpawnPoint and a bulletDirection");

    const Ref<UnitBase> unit = Get<UnitBase>();
    if (!unit || !unit->unitData) return;
    const std::size_t steps = unit->unitData->damageComboPercent.size();
    // The list may be empty, which keeps the default hit lag, or longer than the combo. A shorter
    // one would make TableStepHit throw on a later step.
    problems.Require(hitLaghMultiplierValue.empty() || hitLaghMultiplierValue.size() >= steps,
                     "hitLaghMultiplierValue is too short for a combo of {} steps", steps);
}

}  // namespace tt
