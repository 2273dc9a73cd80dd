#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_driver.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

/// Runs a controller's state machine. A state's clip is looked up in the animator's own `clips`, then in the
/// controller's. Disabling the component pauses it; deactivating its object resets the state and the parameters.
class Animator final : public ClipDriver {
public:
    /// A parameter of this animator found by its name once, for code that sets it in every frame.
    struct ParameterId {
        int index = AnimatorController::kNone;
    };

    // A parameter that the controller lacks changes nothing, and the first time that it is asked for it is logged as
    // an error. Code for which a parameter is optional asks HasParameter first.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    ParameterId FindParameter(std::string_view name) const;
    void SetBool(ParameterId parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    void SetInt(ParameterId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(ParameterId parameter, float value);
    /// Stays set until a transition uses it. Does nothing on an inactive object.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool HasParameter(std::string_view name) const;

    /// Jumps to the start of a state.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    /// Back to the rest pose, the initial parameters and the entry state.
    void Rebind();
    void Update(float seconds) override;

    /// Empty without a controller.
    std::string_view StateName() const;
    /// Lengths of the clip played in this state: 1 at its end, and more from then on.
    float StateProgress() const;

    Ref<AnimatorController> Controller() const { return _controller; }
    /// Rebinds.
    void SetClips(Ref<ClipSet> clips);
    /// From their next start, this animator's states play the clip `replacement` where they would play `clip`.
    void OverrideClip(std::string_view clip, std::string_view replacement);

    // These work on a template too, for the Check of a component that relies on the clips.

    /// False also for an optional state whose clip this animator lacks.
    bool HasState(std::string_view state) const { return _controller && CanEnter(_controller->FindState(state)); }
    /// In order of time; empty for an unknown state.
    std::vector<ClipEvent> EventsOf(std::string_view state) const;
    /// How often the state's clip calls the method with that argument.
    int CountEvents(std::string_view state, std::string_view method, std::string_view argument) const;

    const Clip* FindClip(std::string_view name) const override;
    std::vector<const Clip*> UsedClips() const override;
    void Check(Problems& problems) const override;

protected:
    void OnDisable() override;

private:
    using Transition = AnimatorController::Transition;

    void Reset();
    ParameterId Lookup(std::string_view name, std::string_view asked) const;
    std::vector<float>& Values();
    const Clip* ClipOf(const AnimatorController::State& state) const;
    bool CanEnter(int state) const;
    bool IsOpen(const Transition& transition) const;
    /// Seconds of the current clip that are left before the transition may be taken.
    float TimeUntil(const Transition& transition) const;
    /// The transition that falls due first within that many seconds of the current clip, or null.
    const Transition* NextTransition(float within, bool timedOnly) const;
    void RunStates(float seconds);
    void Take(const Transition& transition);
    void Enter(int state, float fade);
    /// Seconds of the current clip to one second.
    float Rate() const;
    float ClipLength() const { return CurrentClip() ? CurrentClip()->length : 0; }
    const AnimatorController::State& CurrentState() const { return _controller->States()[_state]; }

    Ref<AnimatorController> _controller;

    int _state = AnimatorController::kNone;
    std::vector<float> _values;  ///< By parameter; empty until first needed.
    std::map<std::string, std::string, std::less<>> _overrides;

    TT_DESCRIBE(Animator, ClipDriver, _controller, SetTrigger, ResetTrigger, Play, Rebind)
};

}  // namespace tt
