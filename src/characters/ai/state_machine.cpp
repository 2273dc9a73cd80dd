/*
 * Runs one state at a time and takes at most one transition per tick. States are held by address
 * and not owned, so they must outlive their use here.
 */
#include "characters/ai/state_machine.h"

namespace tt {
namespace {

const Transition* FirstOpen(const std::vector<Transition>& transitions) {
    for (const Transition& transition : transitions) {
        // The first open transition wins, so the order of adding is the order of priority.
        if (transition.CanExecute()) return &transition;
    }
    return nullptr;
}

}  // namespace

void StateMachine::AddTransition(IState& fromState, IState& toState, std::function<bool()> predicate) {
    _allTransitions[&fromState].push_back({&toState, std::move(predicate)});
}

void StateMachine::AddAnyTransition(IState& state, std::function<bool()> predicate) {
    _anyTransitions.push_back({&state, std::move(predicate)});
}

void StateMachine::SetState(IState& state) {
    // A transition from anywhere can stay open while its own state runs, and without this test it
    // would enter that state afresh every tick.
    if (&state == _currentState) return;
    if (_currentState) _currentState->OnExit();
    _currentState = &state;
    state.OnEnter();
}

void StateMachine::Tick() {
    if (const Transition* transition = FindTransition()) SetState(*transition->NextState);
    // A state entered just above gets its first tick in the same call.
    if (_currentState) _currentState->Tick();
}

void StateMachine::FixedTick() {
    if (_currentState) _currentState->FixedTick();
}

const Transition* StateMachine::FindTransition() const {
    // An open transition from anywhere hides the state's own, even when it leads to the current
    // state.
    if (const Transition* fromAnywhere = FirstOpen(_anyTransitions)) return fromAnywhere;
    const auto own = _allTransitions.find(_currentState);
    return own == _allTransitions.end() ? nullptr : FirstOpen(own->second);
}

}  // namespace tt
