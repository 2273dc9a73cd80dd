/*
 * Looks up actions and series by their object's name and runs them. OnCreate fills the lists that
 * content left empty, and OnStart then hands the unit's targets, faction and tag to the actions in
 * the list, so the lists must be complete by then.
 */
#include "skills/actions/action_controller.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/foes.h"
#include "characters/units/unit_base.h"
#include "core/targeting/wiring.h"
#include "skills/actions/action.h"
#include "skills/actions/action_series.h"

namespace tt {
namespace {

template <class T>
Ref<T> FirstNamed(const std::vector<Ref<T>>& list, std::string_view name) {
    // The first match in list order wins, so a later entry with the same name is never reached by
    // name.
    for (const Ref<T>& entry : list) {
        if (entry && entry->Owner()->Name() == name) return entry;
    }
    return {};
}

}  // namespace

TT_REGISTER(ActionController)

void ActionController::OnCreate() {
    if (!_mainController) _mainController = Get<CharacterMainController>();
    // Include, unlike the default of both update methods, so that inactive entries can be found by
    // name too.
    if (_actionList.empty()) UpdateActionList(Inactive::Include);
    if (_actionSeriesList.empty()) UpdateActionSeriesList(Inactive::Include);
}

void ActionController::UpdateActionList(Inactive inactive) {
    // Replaces the whole list, including one set by content. Actions that first appear here after
    // OnStart get no targets, faction or tag from this controller.
    _actionList = Owner()->GetAllInChildren<Action>(inactive);
}

void ActionController::UpdateActionSeriesList(Inactive inactive) {
    _actionSeriesList = Owner()->GetAllInChildren<ActionSeries>(inactive);
}

void ActionController::InitializeLayerMask() {
    // Without a controller or its unit, the actions keep the values they already have.
    if (!_mainController || !_mainController->unitBase) return;
    const UnitBase& unit = *_mainController->unitBase;
    const LayerMask targets = FoeLayersOf(unit.unitFaction, LayerMask::Of({"DestroyableItem"}));
    for (const Ref<Action>& action : _actionList) {
        if (!action) continue;
        // The three interfaces are asked for one by one, so an action may support any mix of them.
        if (const auto user = action->Get<IUseTargetLayer>()) user->SetTargetLayer(targets);
        if (const auto user = action->Get<IHaveFaction>()) user->SetSpawnerFaction(unit.unitFaction);
        if (const auto user = action->Get<IHaveTag>()) user->SetMyTag(unit.MyTag());
    }
}

Ref<Action> ActionController::GetAction(std::string_view actionName) const {
    return FirstNamed(_actionList, actionName);
}

Ref<ActionSeries> ActionController::GetActionSeries(std::string_view actionSeriesName) const {
    return FirstNamed(_actionSeriesList, actionSeriesName);
}

void ActionController::ExecuteAction(std::string_view actionName) {
    if (const Ref<Action> action = GetAction(actionName)) {
        action->Execute();
    } else {
        Log::Error("{} Action not found", actionName);
    }
}

void ActionController::ExecuteActionSeries(std::string_view actionSeriesName) {
    if (const Ref<ActionSeries> series = GetActionSeries(actionSeriesName)) {
        series->Execute();
    } else {
        Log::Error("{} Action Series not found", actionSeriesName);
    }
}

}  // namespace tt
