/*
 * Ties the fighter's skill events to its action series, its unit state and its animator. While
 * enabled it listens to the skill component and to the unit. A skill event starts the matching
 * series, sets the flags and fires a clip trigger; the clip's ExecuteActionSet events then step
 * the series through AnimationActionEvent. A stun, a staggering hit or death leads to
 * SkillInterupted, which clears the shared skill flags, stops the series and runs the reset.
 */
#include "characters/fighters/presentation/animation_skill_action.h"

#include "characters/fighters/animation_event.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_skill.h"
#include "characters/fighters/presentation/animation_action_event.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "engine/animation/animator.h"
#include "services/audio/animation_audio.h"
#include "skills/actions/action.h"
#include "skills/actions/action_series.h"

namespace tt {

TT_REGISTER(AnimationSkillAction)

void AnimationSkillAction::OnCreate() {
    // The type of the reference picks the component to look for, so one lambda serves them all,
    // and a reference that is already set stays as it is.
    const auto find = [this]<class T>(Ref<T>& part) {
        if (!part) part = GetInParent<T>();
    };
    find(_mainController);
    find(_characterSkill);
    find(_animator);
    find(_animationActionEvent);
    find(_animationEvent);
    find(_animationAudio);
}

void AnimationSkillAction::OnEnable() {
    if (_mainController) {
        _mainController->unitBase->OnStatusRegister.Add(this, &AnimationSkillAction::UnitBaseStatusRegistered);
        _mainController->takeHit->OnHit.Add(this, &AnimationSkillAction::HitTakenHandler);
        _mainController->unitBase->OnDie.Add(this, &AnimationSkillAction::UnitBaseDiedHandler);
    }
    if (!_characterSkill) return;
    _characterSkill->OnSkillAttack.Add(this, &AnimationSkillAction::SkillAActivated);
    _characterSkill->OnSkillDefense.Add(this, &AnimationSkillAction::SkillDActivated);
    _characterSkill->OnSkillUltimate.Add(this, &AnimationSkillAction::SkillUActivated);
    // Raised after the handlers are added, so a skill that this makes ready already has its
    // listener.
    _characterSkill->requirementSkillAReady = true;
    _characterSkill->requirementSkillDReady = true;
    _characterSkill->requirementSkillUReady = true;
}

void AnimationSkillAction::OnDisable() {
    // The unit's own references are tested too, so that disabling still works when one of them is
    // empty.
    if (_mainController && _mainController->unitBase && _mainController->takeHit) {
        _mainController->unitBase->OnStatusRegister.RemoveAllOf(this);
        _mainController->takeHit->OnHit.RemoveAllOf(this);
        _mainController->unitBase->OnDie.RemoveAllOf(this);
    }
    if (!_characterSkill) return;
    _characterSkill->OnSkillAttack.RemoveAllOf(this);
    _characterSkill->OnSkillDefense.RemoveAllOf(this);
    _characterSkill->OnSkillUltimate.RemoveAllOf(this);
}

void AnimationSkillAction::SkillAActivated() {
    // StartActionSeries runs the reset series first. The invulnerability and the skill flags are
    // set after it, so that what the reset changes on the spot does not undo them.
    _animationActionEvent->StartActionSeries(_skillAActionSeriesName, false);
    _mainController->unitBase->SetIsSemiInvulnerable(true);
    BeginSkill(_mainController->stats->isSkillAActive, _preSkillAActions, "SkillA");
}

void AnimationSkillAction::SkillDActivated() {
    _animationActionEvent->StartActionSeries(_skillDActionSeriesName, false);
    _mainController->unitBase->isFullInvulnerable = true;
    BeginSkill(_mainController->stats->isSkillDActive, _preSkillDActions, "SkillD");
}

// It counts as skill A, so computer foes that guard against that one guard against this too.
void AnimationSkillAction::SkillUActivated() {
    _animationActionEvent->StartActionSeries(_skillUActionSeriesName, false);
    BeginSkill(_mainController->stats->isSkillAActive, _preSkillUActions, "SkillU");
}

// The flag is a reference into Stats, so the caller chooses which skill is marked as active while
// the rest of the start is shared.
void AnimationSkillAction::BeginSkill(bool& skillFlag, const std::vector<Ref<Action>>& preSkillActions,
                                      std::string_view trigger) {
    Stats& stats = *_mainController->stats;
    _mainController->unitBase->isHitted = false;
    stats.atkCounter = 0;
    stats.SetIsUsingSkill(true);
    skillFlag = true;
    stats.SetFlagSkillActive(true);
    for (const Ref<Action>& action : preSkillActions) {
        if (action) action->Execute();
    }
    // The trigger comes last, because the clip it leads to sends the events that run the sets: by
    // then the series is stored, the flags are set and the preparing actions have been started.
    _animator->SetTrigger(trigger);
}

void AnimationSkillAction::UnitBaseStatusRegistered(const std::string& statusName) {
    if (statusName == kStunStatus) SkillInterupted();
}

void AnimationSkillAction::HitTakenHandler(Hit& hit) {
    // Skill D sets full invulnerability, so a hit cannot break it off while that lasts. A stun
    // status and death do not pass through this test.
    if (_mainController->unitBase->isFullInvulnerable) return;
    // Any stun duration above 0 is enough by itself; CheckStaggerPass is asked only for a hit that
    // has none.
    if (hit.stunDuration > 0 || _mainController->takeHit->CheckStaggerPass(hit)) SkillInterupted();
}

// None of the callers test whether a skill is in progress, so this also runs for a stun or a death
// outside one, and the reset series runs then too.
void AnimationSkillAction::SkillInterupted() {
    Stats& stats = *_mainController->stats;
    stats.atkCounter = 0;
    stats.SetIsUsingSkill(false);
    stats.SetFlagSkillActive(false);
    if (_animationEvent) _animationEvent->Action("RESET ACTION");
    if (_animationAudio) _animationAudio->Interupted();
    // The series is dropped before the reset, so an ExecuteActionSet that the old clip still sends
    // finds nothing to run.
    _animationActionEvent->StopActionSeries();
    _animationActionEvent->ExecuteActionReset();
}

void AnimationSkillAction::Check(Problems& problems) const {
    // References may not be filled in yet when content is checked, so they are looked up into
    // locals and the component stays unchanged.
    const Ref<CharacterSkill> skills = _characterSkill ? _characterSkill : GetInParent<CharacterSkill>();
    const Ref<Animator> animator = _animator ? _animator : GetInParent<Animator>();
    if (!skills || !animator) return;
    const std::vector<Ref<ActionSeries>> all = skills->Owner()->GetAllInChildren<ActionSeries>(Inactive::Include);

    const auto checkSkill = [&](bool isOn, std::string_view state, const std::string& seriesName) {
        if (!isOn) return;
        const auto series = std::ranges::find(all, seriesName, [](const auto& each) { return each->Owner()->Name(); });
        problems.Require(series != all.end(), "there is no ActionSeries named {}", seriesName);
        problems.Require(animator->HasState(state), "there is no clip {}", state);
        if (series == all.end()) return;
        // A series of 3 sets needs at least 3 events in its clip: with 2, the last set would not
        // run and the series would stay stored. Extra events are accepted, because
        // ExecuteActionSet ignores them once the series has ended.
        const int steps = animator->CountEvents(state, "ExecuteActionSet", "");
        problems.Require(steps >= (*series)->ActionCount(), "{} has {} sets, but {} sends ExecuteActionSet {} times",
                         seriesName, (*series)->ActionCount(), state, steps);
    };
    checkSkill(skills->isSkillAOn, "skill-a", _skillAActionSeriesName);
    checkSkill(skills->isSkillDOn, "skill-d", _skillDActionSeriesName);
    checkSkill(skills->isSkillUOn, "skill-u", _skillUActionSeriesName);
}

}  // namespace tt
