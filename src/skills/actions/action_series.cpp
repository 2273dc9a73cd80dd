/*
 * Runs actions in list order, as a whole series or as one set picked by index.
 */
#include "skills/actions/action_series.h"

#include "skills/actions/action.h"

namespace tt {

TT_REGISTER(ActionSeries)

void ExecuteAll(const std::vector<Ref<Action>>& actions) {
    for (const Ref<Action>& action : actions) {
        if (action) action->Execute();
    }
}

void ActionSet::Execute() const { ExecuteAll(_actions); }

int ActionSeries::ActionCount() const { return _actionSets.empty() ? -1 : static_cast<int>(_actionSets.size()); }

void ActionSeries::Execute() {
    for (const ActionSet& set : _actionSets) set.Execute();
}

void ActionSeries::Execute(int actionIndex) {
    // Without sets ActionCount() is -1, so index 0 fails the upper test and nothing is indexed.
    if (actionIndex >= 0 && actionIndex < ActionCount()) _actionSets[static_cast<std::size_t>(actionIndex)].Execute();
}

}  // namespace tt
