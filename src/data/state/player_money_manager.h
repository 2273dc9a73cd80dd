#pragma once

#include "core/singleton.h"

namespace tt {

/// The player's money for this run. It is not saved, and may fall below 0.
class PlayerMoneyManager : public AppSingleton<PlayerMoneyManager> {
public:
    Event<> OnMoneyChange;
    Event<int> OnMoneyAdd;
    Event<int> OnMoneySubtract;

    int GetMoney() const { return money; }
    void SetMoney(int amount);
    void AddMoney(int amount);
    void SubstractMoney(int amount);

protected:
    void Initialize() override {}

private:
    int money = 0;

    TT_DESCRIBE(PlayerMoneyManager, Component)
};

}  // namespace tt
