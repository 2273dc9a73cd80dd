#pragma once

#include "engine/core.h"

namespace tt {

/// One step of a skill, a passive or a world object. It sits on an object of its own, whose name is its name.
///
/// An action is switched off unless it is at work over several frames: such a kind calls EnableAction(true) in
/// Execute, works in OnFrame or OnStep, and switches itself off again.
class Action : public Component {
public:
    virtual void Execute() = 0;
    virtual void EnableAction(bool isActionEnabled);

    bool IsActionEnabled() const { return _isActionEnabled; }
    /// Only sets the flag; EnableAction also switches the component.
    void SetIsActionEnabled(bool isActionEnabled) { _isActionEnabled = isActionEnabled; }

protected:
    /// May switch the action straight off again, so an override that subscribes must then test IsEnabled().
    void OnEnable() override { SetEnabled(_isActionEnabled); }

    bool _isActionEnabled = false;

    TT_DESCRIBE(Action, Component, _isActionEnabled, Execute, EnableAction)
};

}  // namespace tt
