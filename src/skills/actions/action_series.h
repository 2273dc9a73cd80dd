#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class Action;

/// In order, skipping empty entries.
void ExecuteAll(const std::vector<Ref<Action>>& actions);

/// Actions that run together, in order.
class ActionSet {
public:
    void Execute() const;

private:
    std::vector<Ref<Action>> _actions;

    TT_RECORD(ActionSet, _actions)
};

/// The steps of a skill, one for each event of its clip. It is found by its object's name.
class ActionSeries : public Component {
public:
    /// -1 without any sets.
    int ActionCount() const;
    /// Runs all the sets at once.
    void Execute();
    /// An index outside the series runs nothing.
    void Execute(int actionIndex);

private:
    std::vector<ActionSet> _actionSets;

    TT_DESCRIBE(ActionSeries, Component, _actionSets)
};

}  // namespace tt
