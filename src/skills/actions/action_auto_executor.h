#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class Action;

/// Runs a list of actions each time that it is enabled.
class ActionAutoExecutor : public Component {
public:
    void ExecuteActions();

protected:
    void OnEnable() override;

private:
    Routine ExecuteAfterDelay();

    bool _isExecutingActionOnEnable = true;
    float _executeActionOnEnableDelay = 0;  ///< Seconds of game time.
    std::vector<Ref<Action>> _actions;

    TT_DESCRIBE(ActionAutoExecutor, Component, _isExecutingActionOnEnable, _executeActionOnEnableDelay, _actions,
                ExecuteActions)
};

}  // namespace tt
