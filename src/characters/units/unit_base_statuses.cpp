/*
 * Keeps a unit's timed statuses in the statusEffect list and mirrors their effect in the isStatus
 * fields. TakeStatus sorts a status by its name into an instant heal, a stun, a buff to merge or
 * add, or the removal of one. TickStatuses counts the entries down, has RunStatus apply them and
 * takes out those that have run out. Removals go through RemoveStatusAt, so that the fields, the
 * list and the listeners agree.
 */
#include "characters/fighters/character_main_controller.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "engine/animation/animator.h"

#include <algorithm>
#include <array>

// The named statuses.

namespace tt {
namespace {

using namespace BuffCode;

constexpr int kNoBuff = -1;
constexpr float kRegenInterval = 1;  ///< Seconds.

struct BuffNames {
    std::string_view name;
    std::string_view resetName;  ///< Giving this removes the buff.
};

/// By BuffCode.
constexpr std::array<BuffNames, 7> kBuffs{{
    {"DamageReduce", "ResetDamageReduce"},
    {"DamageIncrease", "ResetDamageIncrease"},
    {"Key", "Reset Key"},
    {"SpeedIncrease", "ResetSpeedIncrease"},
    {"StaggerIncrease", "ResetStaggerIncrease"},
    {"HealthRegen", {}},
    {"HealthRegenMaxHpPercentage", {}},
}};

// The result doubles as the row in kBuffs and as the BuffCode, so the two orders must match. The
// regeneration rows have no reset name; without the empty check, an empty text looked up in that
// column would find the first of them.
int FindBuff(std::string_view text, std::string_view BuffNames::*column = &BuffNames::name) {
    const auto match = std::ranges::find(kBuffs, text, column);
    return text.empty() || match == kBuffs.end() ? kNoBuff : static_cast<int>(match - kBuffs.begin());
}

auto FindStatus(std::vector<UnitStatusEffect>& list, std::string_view name) {
    return std::ranges::find(list, name, &UnitStatusEffect::statusName);
}

}  // namespace

void UnitBase::SetHasBuildingKey(bool has) {
    _hasBuildingKey = has;
    // Takes away one key, even when several are held.
    if (!has) RemoveFirstStatus(kBuffs[kKey].name);
}

void UnitBase::TakeStatus(const GiveStatus& statusFx) {
    // A name that none of the branches below knows is ignored without a word: a unit takes only the statuses it has.
    const std::string& name = statusFx.statusName;
    if (name == kStunStatus) {
        TakeStun(statusFx);
    } else if (name == "GetHeal") {
        ReceiveInstantHP(statusFx.statusAmount);
    } else if (name == "GetMaxHpPercentageHeal") {
        // The amount is a share here: 0.25 with a maxHealth of 200 heals 50.
        ReceiveInstantHP(maxHealth * statusFx.statusAmount);
    } else if (const int added = FindBuff(name); added != kNoBuff) {
        MergeOrAddStatus(statusFx, added);
    } else if (const int removed = FindBuff(name, &BuffNames::resetName); removed != kNoBuff) {
        RemoveFirstStatus(kBuffs.at(removed).name);
    }
}

// Keys pile up as entries of their own; any other buff has one entry. A weaker or equal one can
// only lengthen it: amount 3 with 2 seconds left, given amount 1 for 5 seconds, becomes amount 3
// for 5 seconds. OnBuffAdd is raised for new entries only.
void UnitBase::MergeOrAddStatus(const GiveStatus& status, int code) {
    const auto running = FindStatus(statusEffect, status.statusName);
    if (running == statusEffect.end() || code == kKey) {
        statusEffect.push_back({status.statusName, status.statusDuration, status.statusAmount});
        RecordStatusAmount(code, status.statusAmount);
        OnBuffAdd.Raise(code);
    } else if (status.statusAmount > running->statusAmount) {
        running->statusAmount = status.statusAmount;
    } else {
        running->statusDuration = std::max(running->statusDuration, status.statusDuration);
    }
}

// Stuns do not add up, the longer one wins: 1 second given while 2 are left changes nothing.
// isStatusStun is not set here but by RunStatus, at the next tick.
void UnitBase::TakeStun(const GiveStatus& status) {
    if (isFullInvulnerable || (takeHit && takeHit->isStunResist)) return;
    if (const auto running = FindStatus(statusEffect, kStunStatus); running != statusEffect.end()) {
        running->statusDuration = std::max(running->statusDuration, status.statusDuration);
    } else {
        statusEffect.push_back({status.statusName, status.statusDuration, status.statusAmount});
    }
}

// Despite their names these fields hold amounts, with 0 for none. DamageReduce and Key have no
// amount to record and fall through to the default.
void UnitBase::RecordStatusAmount(int code, float amount) {
    switch (code) {
        case kDamageIncrease: isStatusDamageIncrease = amount; break;
        case kSpeedIncrease: isStatusSpeedIncrease = amount; break;
        case kStaggerIncrease: isStatusStaggerIncrease = amount; break;
        case kHealthRegen: isStatusHealthRegen = amount; break;
        case kHealthRegenMaxHpPercentage: isStatusHealthRegenMaxHpPercentage = amount; break;
        default: break;
    }
}

void UnitBase::RemoveFirstStatus(std::string_view name) {
    const auto match = FindStatus(statusEffect, name);
    if (match != statusEffect.end()) RemoveStatusAt(match - statusEffect.begin());
}

// The index must be valid. Name and code are read before the erase destroys the entry, and
// OnBuffRemove comes last, so listeners find the list and the fields already without the buff. A
// stun has no code and ends without that event.
void UnitBase::RemoveStatusAt(std::size_t index) {
    const int code = FindBuff(statusEffect[index].statusName);
    if (statusEffect[index].statusName == kStunStatus) isStatusStun = false;
    if (code == kDamageReduce) isStatusDamageReduction = false;
    statusEffect.erase(statusEffect.begin() + static_cast<std::ptrdiff_t>(index));
    if (code == kNoBuff) return;
    RecordStatusAmount(code, 0);
    OnBuffRemove.Raise(code);
}

// Goes through RemoveStatusAt so that fields are cleared and listeners told. Statuses that a
// listener gives meanwhile are dropped as well.
void UnitBase::DropAllStatuses() {
    while (!statusEffect.empty()) RemoveStatusAt(0);
}

// By index, because listeners may add and remove statuses along the way.
void UnitBase::TickStatuses() {
    for (std::size_t i = 0; i < statusEffect.size();) {
        // The reference is only good until the list changes, so it is taken anew in each round and
        // not used after RunStatus.
        UnitStatusEffect& status = statusEffect[i];
        if (status.statusName == kBuffs[kKey].name) {
            ++i;
        } else if (status.statusDuration > 0) {
            // An entry that drops below 0 here still runs once more and goes at the next tick:
            // 0.01 seconds left and a frame of 0.02 give -0.01.
            status.statusDuration -= Time::Delta();
            RunStatus(status);
            ++i;
        } else {
            // The index stays, because the next entry has moved into this place.
            RemoveStatusAt(i);
        }
    }
}

void UnitBase::RunStatus(const UnitStatusEffect& status) {
    const int code = FindBuff(status.statusName);
    if (code == kDamageReduce) {
        isStatusDamageReduction = true;
    } else if (code == kHealthRegen) {
        // Recorded at each tick, so an amount that MergeOrAddStatus has raised since is picked up.
        RecordStatusAmount(code, status.statusAmount);
        Regenerate(healthRegenIntervalTimer, status.statusAmount);
    } else if (code == kHealthRegenMaxHpPercentage) {
        RecordStatusAmount(code, status.statusAmount);
        Regenerate(healthRegenMaxHpPercentageIntervalTimer, maxHealth * status.statusAmount);
    } else if (status.statusName == kStunStatus) {
        isStatusStun = true;
        // Repeated at each tick of the stun, so actions queued in the meantime are thrown out too.
        CancelFighterActions();
        if (takeHit && takeHit->HurtAnimator()) takeHit->HurtAnimator()->SetBool("IsBlocking", false);
    }
}

// The timer belongs to the kind of regeneration and is passed by reference to carry on between
// frames. It restarts from 0 and drops the excess: frames of 0.3 seconds heal every 1.2 seconds.
void UnitBase::Regenerate(float& timer, float amount) {
    timer += Time::Delta();
    if (timer < kRegenInterval) return;
    timer = 0;
    ReceiveInstantHP(amount);
}

void UnitBase::CancelFighterActions() {
    if (!mainControll) return;
    if (takeHit && takeHit->HurtAnimator()) takeHit->HurtAnimator()->ResetTrigger("Attack");
    Stats& stats = *mainControll->stats;
    stats.isAction = false;
    stats.isAttacking = false;
    stats.SetIsUsingSkill(false);
    mainControll->actionQueue.clear();
}

// A status that was still running is only marked as over: the next frame's loop removes it.
void UnitBase::ResetStatus() {
    for (std::size_t i = 0; i < statusEffect.size();) {
        const int code = FindBuff(statusEffect[i].statusName);
        const bool isStun = statusEffect[i].statusName == kStunStatus;
        if (!isStun && code != kDamageIncrease && code != kDamageReduce) {
            // Sets the duration to 0 and tests the old one, so only an entry that had already run
            // out is removed on the spot.
            ++i;
        } else if (std::exchange(statusEffect[i].statusDuration, 0) <= 0) {
            RemoveStatusAt(i);
        } else {
            ++i;
            if (!isStun) continue;
            CancelFighterActions();
            if (mainControll) mainControll->RestoreGravity();
        }
    }
    // Cleared at once, without waiting for the entries marked above to be removed.
    isStatusDamageIncrease = 0;
    isStatusDamageReduction = false;
    isStatusStun = false;
}

}  // namespace tt
