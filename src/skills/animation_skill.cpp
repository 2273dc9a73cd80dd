/*
 * Drives a fighter's three skills from two sides. CharacterSkill's events start a skill, which
 * sets the animator trigger and the state flags; the clip then calls ActionSkill by name to open
 * and close windows, and OnFrame runs the subclass hooks while these are open. Hits and stuns can
 * cut a skill short through SkillInterupted. The class raises isUsingSkill but never lowers it: it
 * relies on that being done elsewhere, and shuts its windows once it sees the flag down.
 */
#include "skills/animation_skill.h"

#include "characters/fighters/animation_event.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "engine/animation/animator.h"
#include "engine/render/sorting.h"
#include "match/camera/multiple_camera.h"
#include "match/pause_manager.h"
#include "services/audio/animation_audio.h"

#include <map>

namespace tt {
namespace {

/// For this many seconds a skill's state is put back if the last events of the previous clip wipe it.
constexpr float kGuardTime = 0.3f;
// Seconds for which isUltimateGap stays up after EndUltimate has lowered isUltimate.
constexpr float kUltimateGap = 1;
constexpr std::string_view kUltimateEffectLayer = "FG Wall Indoor";
constexpr int kUltimateEffectOrder = -999;

void PauseGame(bool paused) {
    if (const Ref<PauseManager> pause = PauseManager::Instance()) pause->SetIsGamePaused(paused);
}

void HoldCameras(Ref<Object> on, bool hold) {
    if (const Ref<MultipleCamera> cameras = MultipleCamera::Instance())
        cameras->CameraLockChangeForAWhileToAll(on, hold);
}

}  // namespace

TT_REGISTER(AnimationSkill)

void AnimationSkill::OnEnable() {
    skill = GetInParent<CharacterSkill>();
    anim = Get<Animator>();
    mainControll = GetInParent<CharacterMainController>();
    if (mainControll && mainControll->unitBase) {
        mainControll->unitBase->OnTakeAnyHit.Add(this, &AnimationSkill::UnitBase_OnTakeAnyHit);
        mainControll->unitBase->OnTakeHit.Add(this, &AnimationSkill::UnitBase_OnTakeHit);
        mainControll->unitBase->OnStatusRegister.Add(this, &AnimationSkill::UnitBase_OnStatusRegister);
    }
    // Without a CharacterSkill the component still listens for hits, but starts no skills.
    if (!skill) return;
    skill->requirementSkillAReady = skill->requirementSkillDReady = skill->requirementSkillUReady = true;
    skill->OnSkillDefense.Add(this, &AnimationSkill::SkillD);
    skill->OnSkillAttack.Add(this, &AnimationSkill::SkillA);
    skill->OnSkillUltimate.Add(this, &AnimationSkill::SkillU);
}

void AnimationSkill::OnDisable() {
    // Mirrors OnEnable, so that a component switched off stops reacting and switching it on again
    // does not register its handlers twice.
    if (mainControll && mainControll->unitBase) {
        mainControll->unitBase->OnTakeAnyHit.RemoveAllOf(this);
        mainControll->unitBase->OnTakeHit.RemoveAllOf(this);
        mainControll->unitBase->OnStatusRegister.RemoveAllOf(this);
    }
    if (!skill) return;
    skill->OnSkillDefense.RemoveAllOf(this);
    skill->OnSkillAttack.RemoveAllOf(this);
    skill->OnSkillUltimate.RemoveAllOf(this);
}

void AnimationSkill::OnStart() {
    InitializeSkillHit();
    InitializeEffectSortGroup();
    if (!skillUCameraFollow && mainControll) skillUCameraFollow = mainControll->Owner();
}

void AnimationSkill::OnFrame() {
    // This return also skips CloseWindows, so a window that is open when a pause begins is still
    // open after it.
    if (!mainControll || mainControll->PMIsPaused(false)) return;
    if (mainControll->unitBase->isAlive) {
        if (hitSkillAActive) HitSkillA();
        if (hitSkillDActive) HitSkillD();
        if (isSkillMove) SkillMove();
        if (isSkillMove2) SkillMove2();
        // A clip that is cut off may never send its finishing event, so the windows are shut as
        // soon as the fighter is dead or no longer using a skill. The hooks come before this test,
        // so an open window gets one last run in the frame that finds the flag down.
        if (mainControll->stats->isUsingSkill) return;
    }
    CloseWindows();
}

void AnimationSkill::ActionSkill(const std::string& actionName) {
    using Self = AnimationSkill;
    // Built once and shared by all instances, which is why each entry takes the object as an
    // argument and captures nothing. The keys are views of literals, so they stay valid.
    static const std::map<std::string_view, void (*)(Self&)> kEvents{
        {"SkillAHitStart", [](Self& self) { self.SetHitWindow(self.hitSkillAActive, true); }},
        {"SkillAHitFinish", [](Self& self) { self.SetHitWindow(self.hitSkillAActive, false); }},
        {"SkillDHitStart", [](Self& self) { self.SetHitWindow(self.hitSkillDActive, true); }},
        {"SkillDHitFinish", [](Self& self) { self.SetHitWindow(self.hitSkillDActive, false); }},
        {"KnockHit", [](Self& self) { self.SetHitWindow(self.isKnockHit, true); }},
        {"ResetEnemies", [](Self& self) { self.enemiesHit.clear(); }},
        {"MoveStart", [](Self& self) { self.isSkillMove = true; }},
        {"MoveFinish", [](Self& self) { self.isSkillMove = false; }},
        {"Move2Start", [](Self& self) { self.isSkillMove2 = true; }},
        {"Move2Finish", [](Self& self) { self.isSkillMove2 = false; }},
        {"SkillInvulStart", [](Self& self) { self.Unit().SetIsSemiInvulnerable(true); }},
        {"SkillInvulDone", [](Self& self) { self.Unit().SetIsSemiInvulnerable(false); }},
        {"SkillFullInvulStart", [](Self& self) { self.Unit().isFullInvulnerable = true; }},
        {"SkillFullInvulDone", [](Self& self) { self.Unit().isFullInvulnerable = false; }},
        {"LaunchBullet", [](Self& self) { self.Unit().isAlive ? self.LaunchBullet() : void(); }},
        {"SkillUHit", [](Self& self) { self.HitSkillU(); }},
        {"SkillUReset", [](Self& self) { self.EndUltimate(); }},
        {"SkillFinish", [](Self& self) { Log::Error("SKILL FINISH EMPTY| {}", self.mainControll->Owner()->Name()); }},
    };
    // Other names are for the clip's other receivers, and are ignored here.
    if (const auto event = kEvents.find(actionName); event != kEvents.end()) event->second(*this);
}

UnitBase& AnimationSkill::Unit() const { return *mainControll->unitBase; }

// Opening empties the struck list, so a second window can strike the same enemies again. KnockHit
// comes through here too: sent in the middle of a window, it also forgets those already struck.
// Closing either the A or the D window ends the knock.
void AnimationSkill::SetHitWindow(bool& window, bool open) {
    window = open;
    if (open) {
        enemiesHit.clear();
    } else {
        isKnockHit = false;
    }
}

void AnimationSkill::CloseWindows() { isSkillMove = isSkillMove2 = hitSkillAActive = hitSkillDActive = false; }

// OnFrame closes the windows of a fighter whose isUsingSkill is down, so this must run before the
// clip's first window opens.
void AnimationSkill::EnterSkillState() {
    Stats& stats = *mainControll->stats;
    stats.atkCounter = 0;
    stats.SetIsUsingSkill(true);
    stats.SetFlagSkillActive(true);
}

void AnimationSkill::SkillA() {
    enemiesHit.clear();
    anim->SetTrigger("SkillA");
    EnterSkillState();
    mainControll->stats->isSkillAActive = true;
}

void AnimationSkill::SkillD() {
    enemiesHit.clear();
    anim->SetTrigger("SkillD");
    // Both marks of an earlier hit are cleared, on the animator and on the unit, so that the skill
    // does not start in a hurt state.
    anim->SetBool("IsHurt", false);
    Unit().isHitted = false;
    ActionSkill("SkillFullInvulStart");
    EnterSkillState();
    mainControll->stats->isSkillDActive = true;
    Start(ForceGetFullInvulerable());
}

// Looks at the end of each frame, for kGuardTime, whether the protection given by SkillD has been
// wiped, and puts it back once at most. If isUsingSkill is down, the skill itself is over and
// nothing is restored.
Routine AnimationSkill::ForceGetFullInvulerable() {
    for (float timeLeft = kGuardTime; timeLeft > 0; timeLeft -= Time::Delta()) {
        if (!Unit().isFullInvulnerable && mainControll->stats->isUsingSkill) {
            ActionSkill("SkillFullInvulStart");
            break;
        }
        co_await EndOfFrame();
    }
}

// The sorting change and the trigger are kept out of EnterUltimateState because the guard may call
// that several times, and a repeated trigger could start the clip again.
void AnimationSkill::SkillU() {
    SetEffectSortGroup_Ultimate();
    mainControll->stats->flagUltimate = true;
    EnterUltimateState();
    anim->SetTrigger("SkillU");
    Start(ForcedActivatedUltimate());
}

void AnimationSkill::EnterUltimateState() {
    ActionSkill("SkillFullInvulStart");
    Unit().isHitted = false;
    EnterSkillState();
    mainControll->stats->isUltimateGap = true;
    mainControll->stats->isUltimate = true;
    anim->SetUnscaled(true);
    PauseGame(true);
    HoldCameras(skillUCameraFollow, true);
}

Routine AnimationSkill::ForcedActivatedUltimate() {
    // Counted in unscaled time, since EnterUltimateState pauses the game.
    for (float timeLeft = kGuardTime; timeLeft > 0; timeLeft -= Time::UnscaledDelta()) {
        if (!mainControll->stats->isUltimate) EnterUltimateState();
        co_await NextFrame();
    }
    mainControll->stats->flagUltimate = false;
}

void AnimationSkill::EndUltimate() {
    SetEffectSortGroup_Initial();
    HoldCameras(mainControll->Owner(), false);
    anim->SetUnscaled(false);
    PauseGame(false);
    mainControll->stats->isUltimate = false;
    Unit().SetIsSemiInvulnerable(false);
    Unit().isFullInvulnerable = false;
    Start(ResetUltimateGap());
}

Routine AnimationSkill::ResetUltimateGap() {
    co_await Seconds(kUltimateGap);
    mainControll->stats->isUltimateGap = false;
}

void AnimationSkill::InitializeEffectSortGroup() {
    // Entry i of both lists belongs to effectSortGroup[i]. This has to run before the first
    // ultimate, or the raised layer would be recorded as the one to go back to.
    for (const Ref<SortingGroup>& group : effectSortGroup) {
        effectSortGroupName.push_back(group->sortingLayer.Name());
        effectSortGroupOrder.push_back(group->order);
    }
}

void AnimationSkill::SetEffectSortGroup_Ultimate() {
    for (const Ref<SortingGroup>& group : effectSortGroup) {
        group->SetSortingLayer(kUltimateEffectLayer);
        group->order = kUltimateEffectOrder;
    }
}

void AnimationSkill::SetEffectSortGroup_Initial() {
    // Bounded by what was recorded, so before OnStart it changes nothing.
    for (std::size_t i = 0; i < effectSortGroupName.size(); ++i) {
        effectSortGroup[i]->SetSortingLayer(effectSortGroupName[i]);
        effectSortGroup[i]->order = effectSortGroupOrder[i];
    }
}

// The stagger of a basic attack never interrupts this driver.
void AnimationSkill::UnitBase_OnTakeHit(Hit& hit, Ref<Object> /*hittedUnit*/) {
    if (Unit().isFullInvulnerable) return;
    // A knockdown counts unless the fighter resists it; any other hit counts only as a skill that
    // gives stagger. Stun is tested apart from this: a resisted knockdown with a stunDuration of 1
    // still interrupts, while a basic attack with stagger but no stun does not.
    const bool isShaken = hit.isKnockdownHit ? !mainControll->takeHit->isStaggerKnockdownResist
                                             : hit.hitType == AttackType::Skill && hit.staggerGive > 0;
    if (isShaken || hit.stunDuration > 0) SkillInterupted();
}

void AnimationSkill::UnitBase_OnStatusRegister(const std::string& statusName) {
    // Catches a stun that is registered as a status, whether or not a hit carried it.
    if (statusName == kStunStatus) SkillInterupted();
}

// Does by hand what the rest of the clip would have done through its events: closes windows, ends
// the knock and takes back both kinds of invulnerability. Without this, a skill cut short between
// a start and its finish would leave them on.
void AnimationSkill::SkillInterupted() {
    mainControll->RestoreGravity();
    CloseWindows();
    isKnockHit = false;
    enemiesHit.clear();
    Unit().SetIsSemiInvulnerable(false);
    Unit().isFullInvulnerable = false;
    // Both receivers are optional and are looked for on this same object.
    if (const Ref<AnimationEvent> events = Get<AnimationEvent>()) events->Action("RESET ACTION");
    if (const Ref<AnimationAudio> audio = Get<AnimationAudio>()) audio->Interupted();
}

}  // namespace tt
