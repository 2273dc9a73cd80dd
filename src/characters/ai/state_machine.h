#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tt {

class IState {
public:
    virtual ~IState() = default;

    virtual std::string_view Name() const = 0;
    virtual void OnEnter() {}
    /// Each frame.
    virtual void Tick() {}
    /// Each physics step.
    virtual void FixedTick() {}
    virtual void OnExit() {}
};

struct Transition {
    IState* NextState;
    std::function<bool()> CanExecute;
};

/// Takes one transition a tick at most: the first that holds, with those from any state tried first.
/// It does not own its states.
class StateMachine {
public:
    void AddTransition(IState& fromState, IState& toState, std::function<bool()> predicate);
    void AddAnyTransition(IState& state, std::function<bool()> predicate);
    void SetState(IState& state);
    void Tick();
    void FixedTick();
    std::string_view CurrentState() const { return _currentState ? _currentState->Name() : ""; }

private:
    const Transition* FindTransition() const;

    IState* _currentState = nullptr;
    std::unordered_map<const IState*, std::vector<Transition>> _allTransitions;
    std::vector<Transition> _anyTransitions;
};

}  // namespace tt
