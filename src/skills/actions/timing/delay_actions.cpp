/*
 * Four ways to spread other actions over time. Three count seconds in OnFrame and switch
 * themselves off when done, their counters put back in OnEnable or Execute;
 * Action_LateExecuteActions keeps no counter and hands each wait to a routine.
 */
#include "skills/actions/timing/delay_actions.h"

#include "core/utils/object_utils.h"
#include "skills/timing.h"

namespace tt {

TT_REGISTER(Action_Delay)
TT_REGISTER(Action_DelayedActionSets)
TT_REGISTER(Action_LateExecuteActions)
TT_REGISTER(Action_MultiActionSets)

void Action_Delay::OnEnable() {
    Action::OnEnable();
    currentTime = 0;
}

void Action_Delay::OnFrame() {
    // The frame that reaches the delay still returns, so the list runs on the frame after it.
    if (currentTime < delay) {
        currentTime += FrameTime(useUnscaledTime);
        return;
    }
    ExecuteActions();
    EnableAction(false);
}

void Action_DelayedActionSets::OnEnable() {
    Action::OnEnable();
    _setCounter = 0;
    AwaitNextSet();
}

void Action_DelayedActionSets::OnFrame() {
    if (_actionTimer > 0) {
        _actionTimer -= FrameTime(_useUnscaledTime);
        return;
    }
    _delayedActionSets.at(_setCounter)._actionSet.Execute();
    ++_setCounter;
    AwaitNextSet();
}

void Action_DelayedActionSets::AwaitNextSet() {
    // Keeps the index in range for OnFrame; an empty list switches the action off straight from
    // OnEnable.
    if (_setCounter < _delayedActionSets.size()) {
        _actionTimer = _delayedActionSets[_setCounter]._duration;
    } else {
        EnableAction(false);
    }
}

void Action_LateExecuteActions::Execute() {
    for (const DelayedAction& entry : _delayedActions) {
        // The reference is copied because the wait outlasts this call, and tested only once the
        // wait is over.
        Start(DelayUtils::Delay(entry._duration, [action = entry._action] {
            if (action) action->Execute();
        }));
    }
}

void Action_MultiActionSets::Execute() {
    ResetActionSets();
    runTime = 0;
    EnableAction(true);
}

void Action_MultiActionSets::ResetActionSets() {
    for (ActionSet& set : ActionSets) {
        set.countTimes = 0;
        set.timeExecute = set.times > 0 ? finishTime / static_cast<float>(set.times) : 0;
    }
}

void Action_MultiActionSets::OnFrame() {
    if (runTime > finishTime) return EnableAction(false);

    for (ActionSet& set : ActionSets) {
        // With times 4 and finishTime 1 the spacing is 0.25, so runs fall due once runTime passes
        // 0, 0.25, 0.5 and 0.75, at most one a frame for each set.
        if (set.countTimes >= set.times || runTime <= set.timeExecute * static_cast<float>(set.countTimes)) continue;
        ++set.countTimes;
        ExecuteAll(set.actions);
    }
    runTime += FrameTime(useUnscaledTime);
}

}  // namespace tt
