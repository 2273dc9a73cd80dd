/*
 * Steps through an action series one set at a time, at the pace of a clip's events.
 * StartActionSeries takes the series from the controller and rewinds the index; each
 * ExecuteActionSet then runs the set at that index and moves on, and the stored series is dropped
 * after its last set. Single actions and the reset series go straight to the controller.
 */
#include "characters/fighters/presentation/animation_action_event.h"

#include "engine/content/name_checks.h"
#include "skills/actions/action.h"
#include "skills/actions/action_controller.h"
#include "skills/actions/action_series.h"

namespace tt {

TT_REGISTER(AnimationActionEvent)

namespace {

bool KnowsAction(const AnimationActionEvent& bridge, std::string_view name) { return bridge.HasAction(name); }

template <class T>
bool HasNamed(const Ref<ActionController>& controller, std::string_view name) {
    if (!controller) return false;
    const std::vector<Ref<T>> all = controller->Owner()->GetAllInChildren<T>(Inactive::Include);
    return std::ranges::any_of(all, [name](const Ref<T>& each) { return each->Owner()->Name() == name; });
}

}  // namespace

TT_NAME_CHECK(AnimationActionEvent, ExecuteAction, "action", KnowsAction)

bool AnimationActionEvent::HasAction(std::string_view actionName) const {
    // The field may still be empty before OnCreate has run, so the lookup is repeated here, with
    // inactive objects included.
    return HasNamed<Action>(_actionController ? _actionController : GetInParent<ActionController>(Inactive::Include),
                            actionName);
}

void AnimationActionEvent::Check(Problems& problems) const {
    const Ref<ActionController> controller =
        _actionController ? _actionController : GetInParent<ActionController>(Inactive::Include);
    // An empty name passes, since ExecuteActionReset then does nothing.
    problems.Require(_resetActionSeriesName.empty() || HasNamed<ActionSeries>(controller, _resetActionSeriesName),
                     "there is no ActionSeries named {}", _resetActionSeriesName);
}

void AnimationActionEvent::OnCreate() {
    if (!_actionController) _actionController = GetInParent<ActionController>();
}

void AnimationActionEvent::StartActionSeries(const std::string& seriesname, bool changeFromAnotherSeries) {
    const Ref<ActionSeries> series = _actionController ? _actionController->GetActionSeries(seriesname) : nullptr;
    // An unknown name returns before anything changes: a series in progress keeps its place, and
    // no reset runs.
    if (!series) {
        Log::Info("CANNOT FIND ACTION SERIES {}", seriesname);
        return;
    }
    ExecuteActionReset();
    _currentActionSeries = series;
    // A running set that starts a new series returns into ExecuteActionSet, whose increment turns
    // -1 into 0, so the next event runs the new first set. Starting from 0 there would skip it.
    _currentActionIndex = changeFromAnotherSeries ? -1 : 0;
    _isExecutingActionSeries = true;
}

void AnimationActionEvent::ExecuteActionSet() {
    if (!_currentActionSeries) return;
    // Still -1 after a hand-over from outside any set.
    _currentActionIndex = std::max(_currentActionIndex, 0);
    // With three sets the events run 0, 1 and 2; the increment after the last gives 3, which ends
    // the series.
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
