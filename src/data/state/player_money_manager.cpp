/*
 * Keeps a running total; adding and subtracting both go through SetMoney, so the general event
 * comes first and both kinds of listener find the new total.
 */
#include "data/state/player_money_manager.h"

namespace tt {

TT_REGISTER(PlayerMoneyManager)

void PlayerMoneyManager::SetMoney(int amount) {
    money = amount;
    OnMoneyChange.Raise();
}

void PlayerMoneyManager::AddMoney(int amount) {
    SetMoney(money + amount);
    OnMoneyAdd.Raise(amount);
}

void PlayerMoneyManager::SubstractMoney(int amount) {
    SetMoney(money - amount);
    OnMoneySubtract.Raise(amount);
}

}  // namespace tt
