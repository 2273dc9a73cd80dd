#pragma once

#include "stage/objectives/game_objective.h"

namespace tt {

class WarCumulatifHP;

/// Loses the match when the hero falls or the lose records are met.
class LoseObjective : public GameObjective {
public:
    Ref<WarCumulatifHP> playerWarHp;

    /// The one enabled last.
    static Ref<LoseObjective> Instance();

    void CheckUnRegisteredUnit(Ref<Object> item) override;
    bool CheckObjectivesMet() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    bool IsMet(Objective& objective) override;

private:
    void Ally_OnUnRegistered(Ref<Object> unit);
    void CountLoss(Ref<Object> item);
    bool HasLostWard(Objective& objective) const;

    TT_DESCRIBE(LoseObjective, GameObjective, playerWarHp)
};

}  // namespace tt
