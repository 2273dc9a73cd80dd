/*
 * Keeps a line of pooled minions behind a fighter and sends them off when the fighter uses a
 * skill. Execute starts the calling period and OnFrame goes on calling until it ends. Spawn enters
 * each minion both in a free slot and at the end of babyObjects, and Launch takes it out of both
 * again, oldest first. The two records must change together, or slots stay occupied and no new
 * minion can come. Skill and facing events arrive through the subscriptions made in OnCreate.
 */
#include "skills/actions/spawning/action_call_baby_ptera.h"

#include "characters/fighters/character_base.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "core/utils/object_utils.h"
#include "skills/defaults.h"
#include "skills/projectiles/flyers/baby_ptera.h"
#include "skills/timing.h"

#include <algorithm>

namespace tt {

TT_REGISTER(Action_CallBabyPtera)

namespace {

// Seconds after the skill's start.
constexpr float kSkillALaunches[] = {0.5f, 0.65f, 0.8f};
constexpr float kSkillDLaunch = 0.1f;

// Each minion draws its own lag, in seconds, and its own speed, in percent.
constexpr float kLeastLag = 0.1f, kMostLag = 0.6f;
constexpr float kLeastSpeed = 80, kMostSpeed = 120;

}  // namespace

void Action_CallBabyPtera::Execute() {
    timeLapsed = 0;
    spawnTimeLapsed = 0;
    actionIsRun = true;
    EnableAction(true);
    // Rounds up, so 1.5 calls two. Spawn does nothing once the slots are full, so trailingParents
    // caps a larger count.
    for (int i = 0; i < CeilToInt(initSpawnCount); ++i) Spawn();
}

void Action_CallBabyPtera::Check(Problems& problems) const {
    // Check is const and cannot fill in the field, so it searches the parents itself, inactive
    // ones included.
    const Ref<CharacterMainController> hub =
        characterMainController ? characterMainController : GetInParent<CharacterMainController>(Inactive::Include);
    problems.Require(hub && hub->useCharacterSkillEvent, "needs a hub with useCharacterSkillEvent");
    problems.Require(babyPrefab && !trailingParents.empty(), "needs a babyPrefab and trailingParents");
}

void Action_CallBabyPtera::OnCreate() {
    Defaults::Near(*this, characterMainController);
    Defaults::Unit(*this, hit.hitSource);
    // Both subscriptions go through the hub, so its default has to be set first.
    characterMainController->Get<Stats>()->OnCharacterFacingChanged.Add(
        this, &Action_CallBabyPtera::OnCharacterFacingChanged);
    characterMainController->OnCharacterUsedSkill().Add(this, &Action_CallBabyPtera::OnCharacterUsedSkill);
}

void Action_CallBabyPtera::OnFrame() {
    if (timeLapsed > actionTime) {
        actionIsRun = false;
        return;
    }
    timeLapsed += FrameTime(useUnscaledTime);
    // The frame that passes the limit only counts; the next one spawns and restarts from zero.
    // With spawnTime 1 and frames of 0.25 s, five frames reach 1.25 and the sixth spawns.
    if (spawnTimeLapsed <= spawnTime) {
        spawnTimeLapsed += FrameTime(useUnscaledTime);
    } else {
        Spawn();
        spawnTimeLapsed = 0;
    }
}

void Action_CallBabyPtera::Spawn() {
    const auto slot = std::ranges::find_if(trailingParents, [](const TrailingParent& each) { return !each.objSpawn; });
    if (slot == trailingParents.end()) return;
    const Ref<Object> minion = PooledEffects::Generate(*this, babyPrefab, slot->pos->Position());
    if (!minion) return;

    PooledEffects::SetParent(minion, parentType, *this, characterMainController);
    PooledEffects::Mirror(minion, PooledEffects::Facing(*this, characterMainController));
    Enlist(minion, slot->pos);
    slot->objSpawn = minion;
    babyObjects.push_back(minion);
}

void Action_CallBabyPtera::Enlist(Ref<Object> minion, Ref<Object> slot) const {
    if (const Ref<BabyPtera> flyer = minion->Get<BabyPtera>()) {
        HandOver::Aim(*this, *flyer);
        flyer->SetFollowPos(slot);
        flyer->InitDelay(kLeastLag, kMostLag);
        flyer->InitFollowSpeed(kLeastSpeed, kMostSpeed);
    }
    if (const Ref<BabyPtera_WithHit> striker = minion->Get<BabyPtera_WithHit>()) {
        // The fighter's damage is read when the minion is called, not when it is launched.
        striker->hit = HandOver::ProjectileCopy(hit, characterMainController->charBase->CurrentDamage());
    }
}

void Action_CallBabyPtera::Launch(float direction, float delay) {
    // Reached when launches outnumber the minions: with two in line, skill A's third launch finds
    // none and switches the action off, provided the calling period is over.
    if (babyObjects.empty()) {
        if (!actionIsRun) EnableAction(false);
        return;
    }
    const Ref<Object> minion = babyObjects.front();
    babyObjects.erase(babyObjects.begin());
    for (TrailingParent& slot : trailingParents) {
        if (slot.objSpawn == minion) slot.objSpawn = {};
    }
    if (const Ref<BabyPtera> flyer = minion ? minion->Get<BabyPtera>() : nullptr) flyer->Launch(direction, delay);
}

void Action_CallBabyPtera::LaunchAhead() { Launch(characterMainController->stats->PlayerFacingToFloat(), launchDelay); }

void Action_CallBabyPtera::LaunchFromSites() {
    for (const LaunchSite& site : launchSites) Launch(site.direction, 0);
}

void Action_CallBabyPtera::OnCharacterUsedSkill(WhichSkill whichSkill) {
    if (babyObjects.empty()) return;
    if (whichSkill == WhichSkill::SkillD) Start(DelayUtils::Delay(kSkillDLaunch, [this] { LaunchFromSites(); }));
    if (whichSkill != WhichSkill::SkillA) return;
    // Each timer takes whichever minion is oldest when it fires, not when the skill was used.
    for (const float seconds : kSkillALaunches) Start(DelayUtils::Delay(seconds, [this] { LaunchAhead(); }));
}

void Action_CallBabyPtera::OnCharacterFacingChanged(bool isFacingRight) {
    for (const Ref<Object>& minion : babyObjects) {
        if (minion) PooledEffects::FaceAlong(minion, isFacingRight ? 1 : -1);
    }
}

}  // namespace tt
