#pragma once

#include "engine/core.h"
#include "stage/objectives/objective.h"

#include <vector>

namespace tt {

/// Judges one side of a section, its winning or its losing, and keeps that side's countdown and unit count.
class GameObjective : public Component {
public:
    ObjectiveType objectiveType = ObjectiveType::And;
    std::vector<Shared<Objective>> objectives;
    bool isLastObjective = false;
    float time = 0;  ///< Seconds of real time that are left.
    float startTime = 0;
    int remainingUnits = 0;
    int startUnit = 0;
    /// Raised with the unit whose fall decides the match.
    Event<Ref<Object>> UnitBasedObjectiveCleared;

    bool IsLastObjective() const { return isLastObjective; }
    /// Takes note that a unit or a building has left play.
    virtual void CheckUnRegisteredUnit(Ref<Object> item);
    virtual bool CheckObjectivesMet() = 0;

protected:
    void OnStart() override;
    void OnFrame() override;

    virtual bool IsMet(Objective& objective) = 0;
    /// All of the records, or any one, as `objectiveType` says.
    bool AreRecordsMet();

    TT_DESCRIBE(GameObjective, Component)
};

}  // namespace tt
