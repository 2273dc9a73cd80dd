#pragma once

#include "engine/core.h"

#include <string>

namespace tt {

class ActionController;
class ActionSeries;

/// Holds the running action series and runs one set of it for each clip event.
class AnimationActionEvent : public Component {
public:
    /// `changeFromAnotherSeries` is for a call from inside a running set, whose own step must not count for the new
    /// one.
    void StartActionSeries(const std::string& seriesname, bool changeFromAnotherSeries);
    void ExecuteActionSet();
    void ExecuteAction(const std::string& actionName);
    /// Runs the whole reset series.
    void ExecuteActionReset();
    void StopActionSeries();
    bool IsExecutingActionSeries() const { return _isExecutingActionSeries; }
    /// Whether its action controller holds an action of that name, also on a template.
    bool HasAction(std::string_view actionName) const;
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;

private:
    Ref<ActionController> _actionController;  ///< Default: the one on or above this object.
    std::string _resetActionSeriesName;
    Ref<ActionSeries> _currentActionSeries;
    int _currentActionIndex = 0;
    bool _isExecutingActionSeries = false;

    TT_DESCRIBE(AnimationActionEvent, Component, _actionController, _resetActionSeriesName, ExecuteActionSet,
                ExecuteAction, ExecuteActionReset, StopActionSeries)
};

}  // namespace tt
