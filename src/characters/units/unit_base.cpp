/*
 * Moves a unit between full health, death and revival, and tells the rest of the game through
 * events. Damage ends in LoseHealth, which calls Die once health is used up, and healing goes
 * through ReceiveInstantHP. Health buffs recompute the maximum from `baseMaxHP` each time one
 * comes or goes. Revive refills the unit and starts HoldAfterRevive, while OnFrame keeps a limit
 * on both kinds of invulnerability.
 */
#include "characters/units/unit_base.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/object_game_view_visibility.h"
#include "characters/units/stats.h"
#include "characters/units/unit_fitness.h"
#include "core/sorters.h"
#include "data/definitions/character_data.h"
#include "engine/physics/physics.h"
#include "match/hud/health/hud_hp_bar.h"
#include "match/hud/hud_arena.h"
#include "services/audio/character_audio.h"
#include "stage/spawning/spawner_controller.h"
#include "stage/stage_generator.h"

#include <algorithm>

// A unit's life: health, protection, death and revival. Hits are in unit_base_hits.cpp and named statuses in
// unit_base_statuses.cpp.

namespace tt {
namespace {

constexpr float kSemiInvulnerableStaggerRes = 100;
constexpr float kReviveProtection = 5;  ///< Seconds.
constexpr float kFallenBelowY = -5;
constexpr float kGroundSearchRadius = 90;
constexpr float kReviveDropHeight = 3;

/// Counts down while `on`, and starts over while not. True once the time is used up.
bool RunsOut(bool on, float& timeLeft, float maxTime) {
    // While `on` is false the full time is put back, so the next window starts with all of it and
    // the result stays false.
    timeLeft = on ? timeLeft - Time::Delta() : maxTime;
    return timeLeft <= 0;
}

}  // namespace

TT_REGISTER(UnitBase)

void UnitBase::Check(Problems& problems) const {
    problems.Require(unitData && unitData->HP > 0, "a unit needs `unitData` with an HP above 0");
    problems.Require(hitForceToIntensityCap > 0, "`hitForceToIntensityCap` must be above 0");
}

void UnitBase::OnCreate() {
    characterAudio = Get<Character_Audio>();
    takeHit = Get<Character_TakeHit>();
    mainControll = Get<CharacterMainController>();
    maxHealth = currentHealth = unitData->HP;
    sizeVal = unitData->SizeValue;
    blockStaggerReduction = unitData->blockStaggerReduction;
    _myTag = unitData->unitTag;
}

void UnitBase::OnFrame() {
    CapInvulnerability();
    if (!cannotTakeBuff) TickStatuses();
}

// An interrupted clip may never send the event that ends its window, so no protection lasts for long by itself.
void UnitBase::CapInvulnerability() {
    if (RunsOut(isFullInvulnerable, fullInvulTimeCount, fullInvulMaxTime)) isFullInvulnerable = false;
    // Goes through the setter, not the flag, so that the added stagger resistance is taken back as
    // well.
    if (RunsOut(isSemiInvful, semiInvulTimeCount, semiInvulMaxTime)) SetIsSemiInvulnerable(false);
}

void UnitBase::SetIsSemiInvulnerable(bool on) {
    // Without this check, two calls with true would add 200 resistance and a single false would
    // take back only 100.
    if (on == isSemiInvful) return;
    if (takeHit) takeHit->additionalStaggerRes += on ? kSemiInvulnerableStaggerRes : -kSemiInvulnerableStaggerRes;
    isSemiInvful = on;
}

void UnitBase::SetIsBlocking(bool blocking) {
    // Set before the check below, so a unit without `takeHit` can still block.
    isBlocking = blocking;
    if (!takeHit) return;
    const bool isUsingSkill = mainControll && mainControll->stats->isUsingSkill;
    // Blocking wins over a skill in use. A block that ends in the middle of a skill falls back to
    // the skill's resistance, and to 1 otherwise.
    takeHit->SetForceResistanceMultiplier(blocking       ? takeHit->blockDefendResistance
                                          : isUsingSkill ? takeHit->skillForceResistance
                                                         : 1);
}

void UnitBase::ReceiveInstantDamage(float damageAmount, Vec2 force) { LoseHealth(damageAmount, damageAmount, force); }

// `lost` is what health goes down by, and `reported` is what listeners are told; the two can
// differ.
void UnitBase::LoseHealth(float lost, float reported, Vec2 force) {
    currentHealth -= lost;
    Hit report;
    report.amount = reported;
    OnDecreaseHp.Raise(report, Owner());
    // Tested after the event, so a listener that heals the unit in time prevents the death. Health
    // is not held at 0 and can end up negative.
    if (currentHealth <= 0) Die(force);
}

void UnitBase::ReceiveInstantHP(float amount) {
    currentHealth = std::min(currentHealth + amount, maxHealth);
    RecieveHP(nullptr);
}

// Buffs stack on the maximum from before any of them, so that each one that ends takes away only its own share.
void UnitBase::ApplyHealthBuff(float percentage) {
    // Taken only while no buff is active, when `maxHealth` is still the plain maximum. Taking it
    // again later would build the first buff into the base.
    if (_healthBuffs.empty()) baseMaxHP = maxHealth;
    _healthBuffs.push_back(percentage);
    RefreshBuffedHealth();
}

void UnitBase::RemoveHealthBuff(float percentage) {
    if (_healthBuffs.empty()) return;
    const auto match = std::ranges::find(_healthBuffs, percentage);
    // Equal values are interchangeable, so the first match will do. If none matches, the newest
    // buff goes instead, so each removal still ends one.
    _healthBuffs.erase(match != _healthBuffs.end() ? match : _healthBuffs.end() - 1);
    RefreshBuffedHealth();
}

void UnitBase::RefreshBuffedHealth() {
    // Read before the maximum changes, so that the filled part of the bar stays the same: 50 of
    // 100 with a buff of 0.5 becomes 75 of 150. A second buff of 0.2 makes the maximum 180, and
    // ending the first leaves 120.
    const float share = maxHealth > 0 ? currentHealth / maxHealth : 0;
    maxHealth = baseMaxHP;
    for (const float buff : _healthBuffs) maxHealth *= 1 + buff;
    currentHealth = maxHealth * share;
    RecieveHP(nullptr);
    ResetHPBar();
}

void UnitBase::ResetHPBar() {
    const Ref<HUD_Arena> hud = HUD_Arena::Instance();
    const bool isPlayerSide = Owner()->IsOnLayer("Player");
    // Units on neither layer have no bars to refresh.
    if (!hud || !(isPlayerSide || Owner()->IsOnLayer("Enemy"))) return;
    for (const Ref<HUD_HpBar> panel : isPlayerSide ? hud->playerHpBar : hud->enemyHpBar) {
        panel->ResetUIBarAll();
        panel->Show(this);
    }
}

void UnitBase::Die(Vec2 force) {
    if (!isAlive) return;
    // Cleared before anything else, because the steps below raise events, and a listener that
    // calls Die again must find the unit already dead.
    isAlive = false;
    // MoveToNearestGround searches around this point, since the body may have fallen far from it
    // by the time of the revival.
    latestPositionDeath = Position();
    // Each buff says that it goes: dropped in silence, its icon and its boost would outlive it, and a revived hero
    // would keep them for good, since nothing would be left to end them.
    DropAllStatuses();
    if (const Ref<StageGenerator> stage = StageGenerator::Instance(); stage && stage->CurrentSpawnController()) {
        stage->CurrentSpawnController()->CharacterUnRegister(mainControll);
    }
    OnDie.Raise(Owner(), force);
}

void UnitBase::Revive() {
    // Health may be below 0 after the last hit. From -30, adding a maximum of 100 would give only
    // 70; from 0 it fills up.
    currentHealth = 0;
    isFullInvulnerable = true;
    if (Position().y < kFallenBelowY) MoveToNearestGround();
    if (takeHit) takeHit->Revive();
    ResetStatus();
    ReceiveInstantHP(maxHealth);
    Owner()->SetAngles({});
    if (mainControll) {
        mainControll->rb->SetFreezeRotation(true);
        mainControll->actionQueue.clear();
        mainControll->ResetStats(true, true);
        mainControll->ResetStats(true, true, true, true, true, true);
    }
    OnRevive.Raise(nullptr, Owner());
    Start(HoldAfterRevive());
}

void UnitBase::MoveToNearestGround() {
    std::vector<Ref<Object>> grounds;
    for (const Ref<Collider>& collider :
         Physics::OverlapCircleAll(latestPositionDeath, kGroundSearchRadius, LayerMask::Of({"Ground", "Platform"}))) {
        grounds.push_back(collider->Owner());
    }
    // Taking the minimum of an empty range is undefined, so with no ground in reach the unit stays
    // where it is.
    if (grounds.empty()) return;
    const Ref<Object> nearest = std::ranges::min(grounds, DistanceSorterVector3(latestPositionDeath));
    // Distance is measured to the position of the ground object, and the unit is placed above that
    // point to drop onto it.
    Owner()->SetPosition(nearest->Position() + Vec3(0, kReviveDropHeight, 0));
}

Routine UnitBase::HoldAfterRevive() {
    for (float timeLeft = kReviveProtection; timeLeft > 0; timeLeft -= Time::Delta()) {
        // Repeated on each pass, so a stun or damage status taken during the hold ends on the next
        // one.
        ResetStatus();
        isFullInvulnerable = true;
        co_await EndOfFrame();
    }
    isFullInvulnerable = false;
}

}  // namespace tt
