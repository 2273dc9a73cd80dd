/*
 * Each frame, Update enters the entry state if there is none yet, lets RunStates spend the frame's
 * time on clips and transitions, and then shows the result. States and transitions are read from
 * the shared controller, while the current state, the parameter values and the clip overrides
 * belong to the one animator. Every kind of parameter is stored as a float, by the controller's
 * index. All changes of state pass through Enter, which fills those values first, since the code
 * that tests transitions indexes them directly.
 */
#include "engine/animation/animator.h"

#include "engine/content/name_checks.h"

#include "engine/core.h"
#include "engine/scene/missing_name.h"

#include <algorithm>

namespace tt {
namespace {

constexpr int kNone = AnimatorController::kNone;

// The comparison is exact. That suits bools and triggers, stored as 0 or 1, and whole numbers up
// to 2^24, which a float holds without rounding.
bool Passes(const AnimatorController::Condition& condition, float value) {
    using Test = AnimatorController::Test;
    switch (condition.test) {
        case Test::Equal: return value == condition.value;
        case Test::NotEqual: return value != condition.value;
        case Test::Less: return value < condition.value;
        case Test::AtMost: return value <= condition.value;
        case Test::Greater: return value > condition.value;
        case Test::AtLeast: return value >= condition.value;
    }
    return false;
}

}  // namespace

TT_REGISTER(Animator)

namespace {

bool KnowsParameter(const Animator& animator, std::string_view name) { return animator.HasParameter(name); }
bool KnowsState(const Animator& animator, std::string_view name) { return animator.HasState(name); }

}  // namespace

TT_NAME_CHECK(Animator, SetTrigger, "parameter", KnowsParameter)
TT_NAME_CHECK(Animator, ResetTrigger, "parameter", KnowsParameter)
TT_NAME_CHECK(Animator, Play, "state", KnowsState)

Animator::ParameterId Animator::FindParameter(std::string_view name) const { return Lookup(name, "FindParameter"); }

Animator::ParameterId Animator::Lookup(std::string_view name, std::string_view asked) const {
    // Without a controller an animator drives nothing, and there is nothing to miss.
    if (!_controller) return {};
    const int index = _controller->FindParameter(name);
    // The result is then kNone, which SetFloat ignores, so a wrong name costs a report and nothing
    // else.
    if (index == kNone) ReportMissingName(*this, "animator parameter", name, asked);
    return {index};
}

void Animator::SetFloat(std::string_view name, float value) { SetFloat(Lookup(name, "set by name"), value); }

void Animator::SetFloat(ParameterId parameter, float value) {
    if (parameter.index != kNone) Values().at(parameter.index) = value;
}

void Animator::SetTrigger(std::string_view name) {
    // The name is looked up before the object's activity is tested, so a wrong name is reported
    // even while the object is inactive.
    const ParameterId trigger = Lookup(name, "SetTrigger");
    if (Owner()->IsActive()) SetFloat(trigger, 1);
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller && _controller->FindParameter(name) != kNone;
}

// Fills the values from the controller's initial ones on first use, and again after Reset has
// cleared them. It needs a controller; SetFloat is sure of one because an index other than kNone
// comes from a lookup in it.
std::vector<float>& Animator::Values() {
    if (_values.empty()) {
        for (const auto& parameter : _controller->Parameters()) _values.push_back(parameter.initial);
    }
    return _values;
}

// Takes effect at once rather than in the next Update, and asks for no transition or condition.
// Naming the current state starts it again. Triggers stay set, as only Take clears them.
void Animator::CrossFade(std::string_view state, float seconds) {
    if (!HasState(state)) {
        Log::Error("{}: there is no state '{}'", DebugPath(), state);
        return;
    }
    Enter(_controller->FindState(state), seconds);
}

void Animator::Rebind() {
    Reset();
    ReleasePose();
}

void Animator::Reset() {
    _state = kNone;
    _values.clear();
}

// An object that is still active means that the component alone was switched off, so state and
// values are kept for when it comes back.
void Animator::OnDisable() {
    ClipDriver::OnDisable();
    if (!Owner()->IsActive()) Reset();
}

std::string_view Animator::StateName() const {
    if (!_controller || _controller->States().empty()) return {};
    // Before the first Update no state has been entered, so the name is that of the state about to
    // be.
    return _controller->States()[_state == kNone ? _controller->EntryState() : _state].name;
}

float Animator::StateProgress() const {
    if (_state == kNone) return 0;
    // A state without a clip, or with one of no length, counts as finished, which also avoids
    // dividing by zero.
    return ClipLength() > 0 ? Played() / ClipLength() : 1;
}

// The overrides are kept. They hold names rather than clips, so they are looked up afresh in the
// new set.
void Animator::SetClips(Ref<ClipSet> clips) {
    _clips.set = clips;
    Rebind();
}

void Animator::OverrideClip(std::string_view clip, std::string_view replacement) {
    if (!FindClip(replacement)) {
        Log::Error("{}: there is no clip '{}'", DebugPath(), replacement);
        return;
    }
    _overrides.insert_or_assign(std::string(clip), replacement);
}

const Clip* Animator::FindClip(std::string_view name) const {
    const Clip* own = ClipDriver::FindClip(name);
    return own || !_controller ? own : _controller->Clips().Find(name);
}

// An override is followed once and not chained: with walk to run and run to sprint, a state that
// plays walk gets run. Overlays do not come through here and are never replaced.
const Clip* Animator::ClipOf(const AnimatorController::State& state) const {
    const auto replaced = _overrides.find(state.clip);
    return FindClip(replaced == _overrides.end() ? state.clip : replaced->second);
}

std::vector<const Clip*> Animator::UsedClips() const {
    std::vector<const Clip*> clips;
    if (!_controller) return clips;
    for (const auto& state : _controller->States()) {
        for (const Clip* clip : {ClipOf(state), FindClip(state.overlay)}) {
            if (clip && !std::ranges::count(clips, clip)) clips.push_back(clip);
        }
    }
    return clips;
}

std::vector<ClipEvent> Animator::EventsOf(std::string_view state) const {
    // HasState comes first because an unknown name would give kNone as the index.
    const Clip* clip = HasState(state) ? ClipOf(_controller->States()[_controller->FindState(state)]) : nullptr;
    return clip ? clip->events : std::vector<ClipEvent>();
}

int Animator::CountEvents(std::string_view state, std::string_view method, std::string_view argument) const {
    return static_cast<int>(std::ranges::count_if(EventsOf(state), [&](const ClipEvent& event) {
        // Arguments are compared as written, so "1" and "1.0" are different.
        return event.method == method && event.argument.text == argument;
    }));
}

void Animator::Check(Problems& problems) const {
    ClipDriver::Check(problems);
    if (!_controller) return;
    problems.Require(!_controller->States().empty(), "the controller has no states");
    for (const auto& state : _controller->States()) {
        // An optional state without its clip can never be entered by a transition or by name, so
        // its overlay does not matter either.
        if (state.isOptional && !ClipOf(state)) continue;
        for (const std::string& clip : {state.clip, state.overlay}) {
            problems.Require(clip.empty() || FindClip(clip), "the state '{}' lacks its clip '{}'", state.name, clip);
        }
    }
}

void Animator::Update(float seconds) {
    if (!_controller || _controller->States().empty() || !Owner()->IsActive()) return;
    if (_state == kNone) Enter(_controller->EntryState(), 0);
    RunStates(seconds);
    // The state is tested again because a Reset during RunStates leaves nothing to show. The time
    // passed on follows the animator's own speed, without the factors of state and clip, and stays
    // positive when playing backwards.
    if (_state != kNone && Owner()->IsActive()) Show(seconds * std::abs(Speed()));
}

// Each pass either spends the rest of the frame in the current state or plays up to the next
// transition and takes it. With 0.1 seconds left, a rate of 2 and a wait of 0.05 clip seconds,
// 0.025 seconds are used and 0.075 go to the next state.
void Animator::RunStates(float seconds) {
    // Clips of no length that lead to each other would never use the frame up.
    constexpr int kMostTransitions = 16;
    for (int taken = 0; taken < kMostTransitions; ++taken) {
        const int overlayParameter = CurrentState().overlayParameter;
        if (overlayParameter != kNone) _overlay.time = Values()[overlayParameter];

        // Conditions alone get one turn a frame, so every state that is entered shows and raises its first events.
        const float rate = Rate();
        const Transition* next = NextTransition(seconds * std::abs(rate), taken > 0);
        if (!next) {
            Advance(seconds * rate);
            return;
        }
        if (next->after) {
            const float wait = TimeUntil(*next);
            if (!Advance(std::copysign(wait, rate))) return;
            // A positive wait was within reach only if the rate is not 0, so this guard also keeps
            // the division valid.
            if (wait > 0) seconds = std::max(seconds - wait / std::abs(rate), 0.0f);
        }
        // Tested again because the clip has moved on since the transition was chosen, and its
        // conditions may no longer hold.
        if (IsOpen(*next)) Take(*next);
    }
}

float Animator::Rate() const {
    const AnimatorController::State& state = CurrentState();
    const float rate = Speed() * state.speed * (CurrentClip() ? CurrentClip()->speed : 1) *
                       (state.speedParameter == kNone ? 1 : _values[state.speedParameter]);
    // A parameter can hold any float. An infinite or undefined product halts the clip instead of
    // spoiling its time.
    return std::isfinite(rate) ? rate : 0;
}

bool Animator::CanEnter(int state) const {
    if (state == kNone) return false;
    const AnimatorController::State& target = _controller->States()[state];
    return !target.isOptional || ClipOf(target);
}

bool Animator::IsOpen(const Transition& transition) const {
    return std::ranges::all_of(transition.conditions,
                               [this](const auto& it) { return Passes(it, _values[it.parameter]); }) &&
           CanEnter(transition.to);
}

float Animator::TimeUntil(const Transition& transition) const {
    // With `after` at 1, a clip of 0.8 seconds and 0.5 played, 0.3 are left. A moment already past
    // gives 0, so the transition is due at once.
    return transition.after ? std::max(*transition.after * ClipLength() - Played(), 0.0f) : 0;
}

const Animator::Transition* Animator::NextTransition(float within, bool timedOnly) const {
    const Transition* first = nullptr;
    for (const Transition& transition : CurrentState().transitions) {
        if ((timedOnly && !transition.after) || !IsOpen(transition)) continue;
        const float wait = TimeUntil(transition);
        // Only a strictly shorter wait displaces an earlier find, so the list's order, highest
        // priority first, decides between equal waits. A transition without `after` waits 0 and
        // thus beats a higher priority that still has to wait.
        if (first ? wait < TimeUntil(*first) : wait <= within) first = &transition;
    }
    return first;
}

void Animator::Take(const Transition& transition) {
    for (const auto& condition : transition.conditions) {
        const auto kind = _controller->Parameters()[condition.parameter].kind;
        // A trigger serves one transition. Others that ask for it stay closed until it is set
        // again.
        if (kind == AnimatorController::Kind::Trigger) _values[condition.parameter] = 0;
    }
    Enter(transition.to, transition.fade);
}

void Animator::Enter(int state, float fade) {
    Values();
    _state = state;
    const Clip* clip = ClipOf(CurrentState());
    if (!clip && !CurrentState().clip.empty()) {
        Log::Error("{}: there is no clip '{}'", DebugPath(), CurrentState().clip);
    }
    Begin(clip, fade);
    _overlay.clip = FindClip(CurrentState().overlay);
}

}  // namespace tt
