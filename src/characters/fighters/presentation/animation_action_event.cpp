#include "characters/fighters/presentation/animation_action_event.h"

#include "skills/actions/action_controller.h"
#include "skills/actions/action_series.h"

namespace tt {

TT_REGISTER(AnimationActionEvent)

void AnimationActionEvent::OnCreate() {
    if (!_actionController) _actionController = GetInParent<ActionController>();
}

void AnimationActionEvent::StartActionSeries(const std::string& seriesname, bool changeFromAnotherSeries) {
    const Ref<ActionSeries> series = _actionController ? _actionController->GetActionSeries(seriesname) : nullptr;
    if (!series) {
        Log::Debug("CANNOT FIND ACTION SERIES {}", seriesname);
        return;
    }
    ExecuteActionReset();
    _currentActionSeries = series;
    _currentActionIndex = changeFromAnotherSeries ? -1 : 0;
    _isExecutingActionSeries = true;
}

void AnimationActionEvent::ExecuteActionSet() {
    if (!_currentActionSeries) return;
    // Still -1 after a hand-over from outside any set.
    _currentActionIndex = std::max(_currentActionIndex, 0);
    _currentActionSeries->Execute(_currentActionIndex);
    // The set may have stopped its series, or handed over to another.
    if (!_currentActionSeries || ++_currentActionIndex >= _currentActionSeries->ActionCount()) StopActionSeries();
}

void AnimationActionEvent::ExecuteAction(const std::string& actionName) {
    _actionController->ExecuteAction(actionName);
}

void AnimationActionEvent::ExecuteActionReset() {
    if (_actionController && !_resetActionSeriesName.empty()) {
        _actionController->ExecuteActionSeries(_resetActionSeriesName);
    }
}

void AnimationActionEvent::StopActionSeries() {
    _currentActionSeries = {};
    _currentActionIndex = 0;
    _isExecutingActionSeries = false;
}

}  // namespace tt
