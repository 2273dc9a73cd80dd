/*
 * Carries a hit from contact to the reports that both sides get. TakeHit is the entry: it works
 * out the push, asks CanTakeHit and IsBlocked, lets one of two branches share out energy and play
 * a sound, and then applies damage and stun. One Hit is passed by reference through all of this
 * and changed on the way, so a step reads what the steps before it have left there. The order of
 * the calls therefore decides the numbers.
 */
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "characters/units/unit_fitness.h"
#include "data/definitions/character_data.h"
#include "engine/physics/body.h"
#include "services/audio/character_audio.h"

// The hit pipeline.

namespace tt {
namespace {

constexpr float kShortestDirection = 0.1f;
constexpr float kLongestDirection = 3;
constexpr float kBlockedEnergyShare = 0.5f;
/// Taking a hit charges the ultimate faster than landing it, which gives the loser a way back.
constexpr float kDefenderEnergyFactor = 1.2f;
/// For being floored by a skill that carries no energy of its own, such as an ultimate.
constexpr float kFlooredBySkillEnergy = 50;

void AddEnergy(Ref<CharacterMainController> fighter, float energy, float giveValue) {
    if (fighter && fighter->skill) fighter->skill->EnergySkillUAdd(energy, giveValue);
}

}  // namespace

void UnitBase::TakeHit(Hit& hit) {
    if (!hit.hitSource || isInvicible) return;
    hit.direction = CalculateHitDirection(hit.force);
    // Raised before CanTakeHit, so listeners also hear of hits that a knocked-down or invulnerable
    // unit refuses. Under isInvicible not even this is raised.
    OnTakeAnyHit.Raise(hit, Owner());
    if (!CanTakeHit(hit.hitType)) {
        NotifyHitSource(hit, false);
        return;
    }

    const bool isBlocked = IsBlocked(hit);
    if (isBlocked) {
        AbsorbBlockedHit(hit);
    } else {
        AcceptUnblockedHit(hit);
    }
    // Has to follow the block branch, which has by then cut hit.amount.
    RecieveDamage(hit.amount, hit.force);
    RecieveStun(hit.stunDuration);
    hit.hitLaghMultiplier = hitLaghMultiply(hit.hitLaghMultiplier);
    OnTakeHit.Raise(hit, Owner());
    OnTakeHitEvenStaggerNotPassed.Raise(hit, Owner());
    NotifyHitSource(hit, !isBlocked);
}

// The length grows with the squared push over the mass and stays between 0.1 and 3. With a cap of
// 10 the limit is 100, so a force of (5, 0) on a mass of 1 gives 3 * 25 / 100 = 0.75.
Vec2 UnitBase::CalculateHitDirection(Vec2 force) const {
    // A force without x gets an x of -1, so there is a direction to normalize even when the whole
    // force is zero.
    Vec2 push{force.x == 0 ? -1 : -force.x, force.y};
    if (mainControll) push.x *= mainControll->stats->PlayerFacingToFloat();

    const Ref<Body> body = Get<Body>();
    const float limit = hitForceToIntensityCap * hitForceToIntensityCap;
    const float strength = std::min(dot(push, push) / (body ? body->Mass() : 1), limit);
    return Normalized(push) * std::max(kLongestDirection * strength / limit, kShortestDirection);
}

bool UnitBase::CanTakeHit(AttackType hitType) const {
    if (isKnockdown || !isAlive || isFullInvulnerable) return false;
    return hitType == AttackType::Skill || !isSemiInvful;
}

bool UnitBase::IsBlocked(const Hit& hit) const {
    if (!mainControll || !hit.hitSource || !(isBlocking || isBlockingExternal)) return false;
    if (hit.hitType == AttackType::Skill && !canBlockSkill) return false;

    const Stats& stats = *mainControll->stats;
    const float facing = stats.PlayerFacingToFloat();
    if (Sign(hit.hitSource->Position().x - Position().x) != facing) return false;

    // The first case lets either facing stop a source that has none, such as a trap, if it pushes to the right.
    const Ref<Stats> attacker = hit.hitSource->Get<Stats>();
    // direction.x already carries the facing, so this product has the sign of -force.x whichever
    // way the unit looks. A force.x of 0 was turned into -1 and passes too.
    return hit.direction.x * facing < 0 || (isBlocking && takeHit && takeHit->isDefendFrontBackBoth) ||
           (attacker && attacker->isFacingRight != stats.isFacingRight);
}

// Needs mainControll, which IsBlocked has checked. The effect and OnAttackBlocked still get the
// amount from before the reduction.
void UnitBase::AbsorbBlockedHit(Hit& hit) {
    mainControll->CallHitFx(
        hit.hitType == AttackType::Skill ? mainControll->SkillHitBlockedEffect() : mainControll->HitBlockedEffect(),
        blockTransform ? blockTransform->Position() : Position(), hit.amount);
    // Cleared before the energy is shared out, so a blocked skill does not earn the flat amount
    // for being floored.
    hit.isKnockdownHit = false;
    OnAttackBlocked.Raise(hit, Owner());

    hit.staggerGive = std::max(hit.staggerGive - blockStaggerReduction, 0.0f);
    // The factor is the share that still hurts: 0.2 turns 50 into 10.
    hit.amount *= blockDamageReductionPercentage;
    // A defender of size 1 against an attacker of size 3 keeps 1 - 1 / 4 = 0.75 of the push.
    if (const Ref<UnitBase> attacker = On(hit.hitSource)) {
        // Below 0 for a much bigger defender, which is then pushed towards its attacker.
        const float pushLeft = 1 - sizeVal / (attacker->unitData->SizeValue + 1);
        hit.force *= pushLeft;
        hit.direction *= pushLeft;
    }
    RecieveAndGiveEnergy(hit, kBlockedEnergyShare);
    if (characterAudio) characterAudio->Play("Blocked");
}

void UnitBase::AcceptUnblockedHit(Hit& hit) {
    OnAttackNotBlocked.Raise(hit, Owner());
    RecieveAndGiveEnergy(hit, 1);
    if (unitFitness) {
        unitFitness->TriggerUnitHitted();
    } else if (characterAudio) {
        characterAudio->PlayRandomPitch("Hitted");
    }
}

// An atkValue of 10, blocked, with a buff of 20 gives 5 and then 6: the defender takes 7.2 and the
// attacker 6. If the source leads to no unit, neither side gets energy.
void UnitBase::RecieveAndGiveEnergy(const Hit& hit, float multiplier) {
    const Ref<UnitBase> attacker = On(hit.hitSource);
    if (!attacker) return;
    float energy = hit.atkValue * multiplier;
    if (useEnergyHitBuff) energy += energy * hittedEnergyBuff / 100;

    const bool isFlooredBySkill = hit.isKnockdownHit && hit.hitType == AttackType::Skill && hit.atkValue == 0;
    const float taken = isFlooredBySkill ? kFlooredBySkillEnergy : energy * kDefenderEnergyFactor;
    AddEnergy(mainControll, taken, attacker->energyGiveValue);
    AddEnergy(attacker->mainControll, energy, energyGiveValue);
}

void UnitBase::RecieveDamage(float amount, Vec2 force) {
    const float reduction = isStatusDamageReduction ? damageReductionPercentage : 0;
    // Both amounts are handed on: with a reduction of 0.3, a hit of 50 passes 35 and the full 50.
    LoseHealth((1 - reduction) * amount, amount, force);
}

void UnitBase::RecieveStun(float duration) {
    if (duration <= 0) return;
    const GiveStatus stun{kStunStatus, 0, duration};
    TakeStatus(stun);
    // Raised whether or not TakeStun accepted the stun.
    OnStatusRegister.Raise(stun.statusName);
}

// A unit without takeHit answers 1, whatever the source asked for.
float UnitBase::hitLaghMultiply(float source) const { return takeHit ? takeHit->hitLaghTakenMultiplier * source : 1; }

void UnitBase::NotifyHitSource(Hit& hit, bool success) {
    if (const Ref<UnitBase> attacker = On(hit.hitSource)) {
        (success ? attacker->OnHitSuccess : attacker->OnHitFail).Raise(hit, Owner());
    }
}

}  // namespace tt
