#pragma once

#include "stage/objectives/game_objective.h"

namespace tt {

class WarCumulatifHP;

/// Finishes its section once the win records are met.
class WinObjective : public GameObjective {
public:
    Ref<WarCumulatifHP> enemyWarHp;

    void CheckUnRegisteredUnit(Ref<Object> item) override;
    bool CheckObjectivesMet() override;
    /// The section's win has been decided, and is being finished.
    bool IsBeingWon();

protected:
    void OnStart() override;
    void OnFrame() override;
    bool IsMet(Objective& objective) override;

private:
    void Enemy_OnUnRegistered(Ref<Object> unit);
    bool AreTargetsGone(Objective& objective) const;
    bool IsFinishDue();
    Routine Finish();
    void ShieldProtectedBuildings() const;

    bool _flagCoroutineFinishObjective = false;

    TT_DESCRIBE(WinObjective, GameObjective, enemyWarHp)
};

}  // namespace tt
