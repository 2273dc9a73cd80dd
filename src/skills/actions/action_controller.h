#pragma once

#include "engine/core.h"

#include <string_view>
#include <vector>

namespace tt {

class Action;
class ActionSeries;
class CharacterMainController;

/// Finds a fighter's actions and series by name, and tells the actions whose side they are on.
/// A list that content leaves empty is filled with everything below the fighter.
class ActionController : public Component {
public:
    Ref<CharacterMainController> MainController() const { return _mainController; }

    void ExecuteAction(std::string_view actionName);
    void ExecuteActionSeries(std::string_view actionSeriesName);
    Ref<Action> GetAction(std::string_view actionName) const;
    Ref<ActionSeries> GetActionSeries(std::string_view actionSeriesName) const;

    void UpdateActionList(Inactive inactive = Inactive::Skip);
    void UpdateActionSeriesList(Inactive inactive = Inactive::Skip);

protected:
    void OnCreate() override;
    void OnStart() override { InitializeLayerMask(); }

private:
    void InitializeLayerMask();

    Ref<CharacterMainController> _mainController;
    std::vector<Ref<Action>> _actionList;
    std::vector<Ref<ActionSeries>> _actionSeriesList;

    TT_DESCRIBE(ActionController, Component, _mainController, _actionList, _actionSeriesList, ExecuteAction,
                ExecuteActionSeries)
};

}  // namespace tt
