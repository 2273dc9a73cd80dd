/*
 * Runs the listed actions after a delay at each enabling, or at once through ExecuteActions.
 */
#include "skills/actions/action_auto_executor.h"

#include "skills/actions/action.h"
#include "skills/actions/action_series.h"

namespace tt {

TT_REGISTER(ActionAutoExecutor)

void ActionAutoExecutor::OnEnable() {
    // Drops a delay still pending from an earlier enabling, which would run the list a second
    // time.
    StopAllRoutines();
    if (_isExecutingActionOnEnable) Start(ExecuteAfterDelay());
}

Routine ActionAutoExecutor::ExecuteAfterDelay() {
    co_await Seconds(_executeActionOnEnableDelay);
    ExecuteActions();
}

void ActionAutoExecutor::ExecuteActions() { ExecuteAll(_actions); }

}  // namespace tt
